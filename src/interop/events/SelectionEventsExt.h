#pragma once

#include <span>

#include "interop/model/ProgressLineData.h"

/// The rules that squad slots and deck slots share. A negative `newIndex` empties the slot.
namespace Ostrevan::SelectionEventsExt {

/// Accepts emptying a filled slot, and placing what is unlocked and not yet in these slots.
[[nodiscard]] bool TrySetSelection(std::span<const int> slots, std::span<const ProgressValue> progress, int slot,
                                   int newIndex);
/// With `sweep`, an emptied slot moves to the end.
void ExecuteSetSelection(std::span<int> slots, int slot, int newIndex, bool sweep);

[[nodiscard]] bool TrySwapSelectionOrder(std::span<const int> slots, int slot, int otherSlot);
void ExecuteSwapSelectionOrder(std::span<int> slots, int slot, int otherSlot);

}  // namespace Ostrevan::SelectionEventsExt
