#pragma once

#include "runtime/core/Event.h"

/// Whether the player's progress can be saved for now, for whoever tells the player. The saves note here, on the main
/// thread, when the disk refuses their writes and when it takes one again; meanwhile the game plays on, and what it
/// plays lives in memory only, so a kill would lose it.
namespace GameMeta::SavingState {

/// False until a write is refused, and again once the saves take writes.
[[nodiscard]] bool IsRefused();
/// Raised with the new state, only when it changes.
[[nodiscard]] Event<bool>& Changed();

/// For the saves alone.
void Set(bool isRefused);

}  // namespace GameMeta::SavingState
