#pragma once

#include <string>

#include "corvantis/allocator/memory/AllocatorManager.h"

/// An entity world whose whole state lives in one allocator; see docs/allocator.md.
namespace Corvantis::NewWorld {

using MemoryAllocator::Allocator;
using MemoryAllocator::AllocatorId;

/// A slot of the entity table, as it was when the handle was made. The default is the empty entity.
struct Entity {
    static constexpr uint16_t GENERATION_ZERO = 0;

    uint16_t id = 0;
    uint16_t generation = GENERATION_ZERO;
    AllocatorId allocatorId;

    [[nodiscard]] static Entity Create(Allocator& allocator = MemoryAllocator::AllocatorManager::CurrentAllocator());
    [[nodiscard]] static Entity Create(const AllocatorId& allocatorId);

    [[nodiscard]] Allocator& GetAllocator() const {
        return MemoryAllocator::AllocatorManager::GetAllocator(allocatorId);
    }
    [[nodiscard]] bool IsEmpty() const { return generation == GENERATION_ZERO; }

    /// By id alone.
    [[nodiscard]] int CompareTo(Entity other) const { return id - other.id; }
    [[nodiscard]] int32_t GetHashCode() const {
        return MemoryAllocator::CombineHashes(id | uint32_t{generation} << 16, allocatorId.id);
    }
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Entity&) const = default;
};

static_assert(sizeof(Entity) == 8);

/// A form without an allocator takes the handle's own.
namespace EntityExt {

[[nodiscard]] bool IsExist(Entity entity, Allocator& allocator);
[[nodiscard]] bool IsExist(Entity entity);

/// At once, with all its components.
void Destroy(Entity entity, Allocator& allocator);
void Destroy(Entity entity);

}  // namespace EntityExt
}  // namespace Corvantis::NewWorld
