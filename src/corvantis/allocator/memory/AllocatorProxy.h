#pragma once

#include <optional>
#include <string>
#include <vector>

#include "corvantis/allocator/memory/Allocator.h"

namespace Corvantis::MemoryAllocator {

/// An allocator's zones as text, for a debugger or a log.
class AllocatorProxy {
public:
    /// None for a slot without a zone.
    struct Dump {
        std::optional<std::vector<std::string>> blocks;
    };

    explicit AllocatorProxy(const Allocator& allocator) : _allocator(allocator) {}

    /// Every block.
    [[nodiscard]] std::vector<Dump> Dumps() const { return Describe(MzDumpHeap); }
    /// Only the faults.
    [[nodiscard]] std::vector<Dump> Checks() const { return Describe(MzCheckHeap); }

private:
    [[nodiscard]] std::vector<Dump> Describe(void (*describe)(MemZone&, std::vector<std::string>&)) const {
        std::vector<Dump> dumps;
        for (const OwnedZone& zone : _allocator.Zones()) {
            dumps.emplace_back();
            if (zone) describe(*zone, dumps.back().blocks.emplace());
        }
        return dumps;
    }

    const Allocator& _allocator;
};

}  // namespace Corvantis::MemoryAllocator
