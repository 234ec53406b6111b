/*
 * Tests and makes changes to a row of slots, where each entry is an index and a negative one means
 * empty.
 */
#include "interop/events/SelectionEventsExt.h"

#include <algorithm>

namespace Ostrevan::SelectionEventsExt {

bool TrySetSelection(std::span<const int> slots, std::span<const ProgressValue> progress, int slot, int newIndex) {
    if (!IsIndexOf(slot, slots)) return false;
    if (newIndex < 0) return slots[slot] >= 0;
    // The index may not stand in any slot yet, this one included, so putting the same one in again
    // is refused.
    return IsIndexOf(newIndex, progress) && progress[newIndex].Level >= 1 && std::ranges::count(slots, newIndex) == 0;
}

void ExecuteSetSelection(std::span<int> slots, int slot, int newIndex, bool sweep) {
    At(slots, slot) = newIndex;
    // Emptying slot 0 of 3, 5, 8 with -1 gives -1, 5, 8, and the rotation makes it 5, 8, -1, so
    // the gap moves to the end.
    if (newIndex < 0 && sweep) std::rotate(slots.begin() + slot, slots.begin() + slot + 1, slots.end());
}

bool TrySwapSelectionOrder(std::span<const int> slots, int slot, int otherSlot) {
    return slot != otherSlot && IsIndexOf(slot, slots) && IsIndexOf(otherSlot, slots);
}

void ExecuteSwapSelectionOrder(std::span<int> slots, int slot, int otherSlot) {
    std::swap(At(slots, slot), At(slots, otherSlot));
}

}  // namespace Ostrevan::SelectionEventsExt
