#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/File.h"

namespace Engine::MachineIdentifier {

/// Where a Linux machine keeps its identifier, which is its own: no backup of a user's files holds it.
[[nodiscard]] std::vector<Path> LinuxFiles();

/// The identifier that the first of `files` to hold one holds, in one form however the file spells it; none where no
/// file holds one that reads, as in a container that has none, or early in a boot.
[[nodiscard]] std::optional<std::string> Read(const std::vector<Path>& files);

}  // namespace Engine::MachineIdentifier
