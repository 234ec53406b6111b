/*
 * Keeps the registry of allocators: creates or restores them, finds them by id, removes them, and
 * tracks the current one. A new or restored allocator passes through Register, which appends it to
 * a dense table of live ones. Removal fills the gap with the last entry, so slots change while ids
 * stay, and IsValid repairs the slot hint in the id it is given. AllocatorScope switches the
 * current allocator and later puts the earlier one back.
 */
#include "corvantis/allocator/memory/AllocatorManager.h"

#include <fmt/format.h>

#include "corvantis/services/ServiceContext.h"
#include "runtime/core/Convert.h"

namespace Corvantis::MemoryAllocator {
namespace {

constexpr size_t MAX_ALLOCATORS = INT16_MAX;

struct Registry {
    /// Removed ones too, so that a stale reference finds an invalid allocator and not freed memory.
    std::vector<std::unique_ptr<Allocator>> records;
    // Live ones only, without gaps; removal reorders them.
    std::vector<Allocator*> allocators;
    Allocator* current = nullptr;
    uint16_t nextId = 0;
};

Registry& State() {
    return Static<Registry>();
}

uint16_t NextSlot() {
    if (State().allocators.size() == MAX_ALLOCATORS) throw InvalidOperationException("Too many allocators.");
    return static_cast<uint16_t>(State().allocators.size());
}

// A free id can be found, because at most 32767 allocators live at once and there are 65536 ids.
uint16_t TakeFreeId() {
    // The counter wraps, and may then meet an allocator that still lives.
    while (AllocatorManager::IsValid({0, State().nextId})) ++State().nextId;
    return State().nextId++;
}

Allocator& Register(std::unique_ptr<Allocator> allocator) {
    allocator->Id().index = NextSlot();
    AllocatorManager::Prewarm(allocator->Id().index);
    State().allocators.push_back(allocator.get());
    return *State().records.emplace_back(std::move(allocator));
}

}  // namespace

AllocatorScope::AllocatorScope(Allocator& allocator) : _allocator(allocator), _previousAllocator(State().current) {
    AllocatorManager::SetCurrentAllocator(&allocator);
}

// An empty optional means already disposed, a null inside it that nothing was current before. The
// destructor therefore does nothing after an explicit call.
void AllocatorScope::Dispose() {
    if (!_previousAllocator) return;
    Allocator* previous = *std::exchange(_previousAllocator, std::nullopt);
    AllocatorManager::SetCurrentAllocator(previous && previous->IsValid() ? previous : nullptr);
}

namespace AllocatorManager {

Allocator& CreateAllocator(int32_t initialSize, int32_t maxSize) {
    // Tests the limit before an id is taken, so that a full registry uses none up.
    const uint16_t slot = NextSlot();
    auto allocator = std::make_unique<Allocator>();
    allocator->Initialize({slot, TakeFreeId()}, initialSize, maxSize);
    return Register(std::move(allocator));
}

Allocator& DeserializeAllocator(StreamBufferReader& stream) {
    auto allocator = Allocator::Deserialize(stream);
    if (IsValid(allocator->Id())) throw Exception("Allocator with such Id already exists.");
    // With the counter at 4, restoring id 9 moves it to 10. Id 65535 wraps to 0 here, and the
    // maximum then leaves the counter as it was.
    State().nextId = std::max(State().nextId, static_cast<uint16_t>(allocator->Id().id + 1));
    return Register(std::move(allocator));
}

void RemoveAllocator(AllocatorId allocatorId) {
    Allocator& allocator = GetAllocator(allocatorId);
    allocator.Dispose();
    if (State().current == &allocator) SetCurrentAllocator(nullptr);

    // GetAllocator has repaired the index in this function's own copy of the id. The allocator
    // moved here keeps its old hint until its next look-up.
    State().allocators[allocatorId.index] = State().allocators.back();
    State().allocators.pop_back();
}

bool IsValid(const AllocatorId& allocatorId) {
    const std::vector<Allocator*>& allocators = State().allocators;
    if (allocatorId.index < allocators.size() && allocators[allocatorId.index]->Id() == allocatorId) return true;

    // With slots 0 to 2 in use, removing slot 0 moves the last allocator there. Its hint of 2 then
    // fails the bounds test, and this scan finds it and stores 0.
    const auto slot = std::ranges::find(allocators, allocatorId, &Allocator::Id);
    if (slot == allocators.end()) return false;
    allocatorId.index = static_cast<uint16_t>(slot - allocators.begin());
    return true;
}

Allocator& GetAllocator(const AllocatorId& allocatorId) {
    if (!IsValid(allocatorId)) {
        throw ArgumentException(
            fmt::format("{0} with such Id [id: {1}] doesn't exist.", "AllocatorId", allocatorId.id));
    }
    return *State().allocators[allocatorId.index];
}

Allocator* CurrentAllocatorPtr() {
    return State().current;
}

Allocator& CurrentAllocator() {
    return Require(State().current, "current allocator");
}

void SetCurrentAllocator(Allocator* allocator) {
    State().current = allocator;
    // Null gives the default id, 0, which an allocator can also have, so only the pointer tells
    // whether one is current.
    Corvantis::ServiceContext<AllocatorId>::SetContext(allocator ? allocator->Id() : AllocatorId());
}

void SetCurrentAllocator(const AllocatorId& allocatorId) {
    SetCurrentAllocator(&GetAllocator(allocatorId));
}

AllocatorScope GetAllocatorScope(const AllocatorId& allocatorId) {
    return AllocatorScope(GetAllocator(allocatorId));
}

void Prewarm(int32_t index) {
    std::vector<Allocator*>& allocators = State().allocators;
    // One slot is kept spare: with capacity 8, index 6 returns here, and index 7 grows the table
    // to 16.
    if (std::cmp_less(int64_t{index} + 1, allocators.capacity())) return;
    allocators.reserve(std::clamp<size_t>(2 * allocators.capacity(), 8, MAX_ALLOCATORS + 1));
}

}  // namespace AllocatorManager
}  // namespace Corvantis::MemoryAllocator
