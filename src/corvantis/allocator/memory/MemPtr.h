#pragma once

#include <cstddef>
#include <string>

#include "corvantis/allocator/heap/HashHelpers.h"
#include "corvantis/allocator/memory/AllocatorId.h"

namespace Corvantis::MemoryAllocator {

class Allocator;

/// Names a block by its place in an allocator, so it holds in every copy of that allocator. The default is invalid.
struct MemPtr {
    int32_t zoneId = 0;
    int32_t offset = 0;
    /// The allocator that made it. A copied allocator's pointers still name the source.
    AllocatorId allocatorId;

    [[nodiscard]] bool IsValid() const { return offset > 0; }
    [[nodiscard]] Allocator& GetAllocator() const;
    [[nodiscard]] std::byte* GetPtr() const;

    /// Frees the block and becomes invalid.
    void Dispose(Allocator& allocator);
    void Dispose() { Dispose(GetAllocator()); }

    [[nodiscard]] int32_t GetHashCode() const { return CombineHashes(zoneId, offset); }
    [[nodiscard]] std::string ToString() const;

    bool operator==(const MemPtr& other) const { return zoneId == other.zoneId && offset == other.offset; }
};

static_assert(sizeof(MemPtr) == 12);

}  // namespace Corvantis::MemoryAllocator
