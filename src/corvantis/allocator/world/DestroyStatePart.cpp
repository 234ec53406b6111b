/*
 * Registers the component storage that DestroyExt writes and DestroySystem reads, and cleans up an
 * entity's links when it is destroyed. Only KillElement gets a destroy handler, since it alone
 * owns something that must be freed.
 */
#include "corvantis/allocator/world/DestroyStatePart.h"

namespace Corvantis::NewWorld {
namespace {

constexpr int32_t KILL_ELEMENTS_COUNT = 512;
constexpr int32_t REQUESTS_COUNT = 64;

}  // namespace

// Empties only the entity's own lists. Handles to it in the lists of others remain, and
// DestroySystem checks that a handle is current before it looks up its links.
void KillElementDestroyHandler::EntityDestroyed(Allocator& allocator, Archetype<KillElement>&,
                                                ArchetypeElement<KillElement>& element) {
    KillElement& links = element.value;
    links.children.Clear();
    links.parents.Clear();
    links.killCallbackHolders.Clear();
    // Must come before the list is cleared, which would lose the only owning pointers.
    for (KillCallback& entry : links.killCallbacks.GetEnumerator(allocator)) entry.callback.Dispose(allocator);
    links.killCallbacks.Clear();
}

void KillElementDestroyHandler::EntityArrayDestroyed(Allocator& allocator, Archetype<KillElement>& archetype,
                                                     ArchetypeElement<KillElement>* elementsPtr, int32_t count) {
    for (auto& element : std::span(elementsPtr, count)) EntityDestroyed(allocator, archetype, element);
}

void DestroyStatePart::Initialize(Allocator& allocator, IndexedPtr) {
    Archetype<>::RegisterArchetype<KillElement>(allocator, KILL_ELEMENTS_COUNT)
        .SetDestroyHandler<KillElementDestroyHandler>(allocator);
    Archetype<>::RegisterArchetype<KillRequest>(allocator, REQUESTS_COUNT);
    Archetype<>::RegisterArchetype<DelayKillRequest>(allocator, REQUESTS_COUNT);
    Archetype<>::RegisterArchetype<DestroyRequest>(allocator, REQUESTS_COUNT);
}

}  // namespace Corvantis::NewWorld
