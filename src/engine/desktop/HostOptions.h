#pragma once

#include <cstdint>
#include <optional>

#include "runtime/core/Math.h"
#include "runtime/io/File.h"

namespace Engine {

class CommandLine;

/// What a player may choose at the start. Each has a sensible value when left out.
struct HostOptions {
    std::optional<Path> dataFolder;
    std::optional<IVec2> windowSize;
    std::optional<uint64_t> seed;

    /// Adds "--data-dir", "--window" and "--seed", which write to this.
    void AddTo(CommandLine& commandLine);
};

}  // namespace Engine
