#pragma once

#include <optional>

#include "corvantis/allocator/memory/Allocator.h"

namespace Corvantis::MemoryAllocator {

/// Makes an allocator current while it lives. Afterwards the earlier one is current again, unless that has been
/// removed.
class [[nodiscard]] AllocatorScope {
public:
    explicit AllocatorScope(Allocator& allocator);
    AllocatorScope(const AllocatorScope&) = delete;
    ~AllocatorScope() { Dispose(); }

    [[nodiscard]] Allocator& GetAllocator() const { return _allocator; }

    void Dispose();

private:
    Allocator& _allocator;
    std::optional<Allocator*> _previousAllocator;
};

/// Owns all allocators, finds them by id, and keeps one current. For one thread at a time.
/// An id that is not registered is an `ArgumentException`.
namespace AllocatorManager {

/// It does not become current. Its address stays good even after its removal, which leaves it invalid.
Allocator& CreateAllocator(int32_t initialSize = -1, int32_t maxSize = -1);
/// Restores an allocator under the id that it was written with, which must be free.
Allocator& DeserializeAllocator(StreamBufferReader& stream);
void RemoveAllocator(AllocatorId allocatorId);

[[nodiscard]] bool IsValid(const AllocatorId& allocatorId);
[[nodiscard]] Allocator& GetAllocator(const AllocatorId& allocatorId);

/// Null when none is current.
[[nodiscard]] Allocator* CurrentAllocatorPtr();
/// Throws when none is.
[[nodiscard]] Allocator& CurrentAllocator();
/// Also sets the context of the services that are keyed by `AllocatorId`.
void SetCurrentAllocator(Allocator* allocator);
void SetCurrentAllocator(const AllocatorId& allocatorId);
AllocatorScope GetAllocatorScope(const AllocatorId& allocatorId);

/// Doubles the table, once, unless it has room beyond `index`.
void Prewarm(int32_t index);

}  // namespace AllocatorManager
}  // namespace Corvantis::MemoryAllocator
