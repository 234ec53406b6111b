/*
 * Turns a block's name into its allocator, its address or text; the address is looked up afresh on
 * each call, not cached as in `Ptr`.
 */
#include "corvantis/allocator/memory/MemPtr.h"

#include <fmt/format.h>

#include "corvantis/allocator/memory/AllocatorManager.h"

namespace Corvantis::MemoryAllocator {

Allocator& MemPtr::GetAllocator() const {
    return AllocatorManager::GetAllocator(allocatorId);
}

std::byte* MemPtr::GetPtr() const {
    return GetAllocator().GetUnsafePtr(*this);
}

// The allocator passed in frees the block; the stored id is not consulted.
void MemPtr::Dispose(Allocator& allocator) {
    // Emptied first: it may itself lie in the block.
    allocator.Free(std::exchange(*this, {}));
}

std::string MemPtr::ToString() const {
    return fmt::format("zoneId: {0}, offset: {1}, allocatorId: [{2}]", zoneId, offset, allocatorId.ToString());
}

}  // namespace Corvantis::MemoryAllocator
