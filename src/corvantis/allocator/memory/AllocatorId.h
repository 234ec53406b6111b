#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Corvantis::MemoryAllocator {

/// Names an allocator. There is no invalid one: the default names the first that was created.
struct AllocatorId {
    uint16_t id = 0;
    /// The registry slot where it was last seen: a hint, which every look-up repairs.
    mutable uint16_t index = 0;

    AllocatorId() = default;
    AllocatorId(uint16_t index, uint16_t id) : id(id), index(index) {}

    [[nodiscard]] int32_t GetHashCode() const { return id; }
    [[nodiscard]] std::string ToString() const {
        return "index: " + std::to_string(index) + ", id: " + std::to_string(id);
    }

    bool operator==(const AllocatorId& other) const { return id == other.id; }
};

static_assert(sizeof(AllocatorId) == 4);

}  // namespace Corvantis::MemoryAllocator

template <>
struct std::hash<Corvantis::MemoryAllocator::AllocatorId> {
    size_t operator()(const Corvantis::MemoryAllocator::AllocatorId& id) const { return id.id; }
};
