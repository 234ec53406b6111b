#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/config/meta/ResourceConfig.h"

namespace Ostrevan {
struct ActiveLevel;
}

/// What several panels ask of the player's progress. Keep none of the answers: the model may be replaced at any frame.
namespace GameUI::ProgressQueries {

/// Null when there is no run, which can be so even in a battle: a sign-in may bring a model without one.
[[nodiscard]] const Ostrevan::ActiveLevel* ActiveLevel();
/// That of the run, or else the one chosen on the map.
[[nodiscard]] int CurrentLevelIndex();
/// What the run has earned for a squad slot; 0 without a run, or for no slot.
[[nodiscard]] int EarnedExperience(int slotIndex);

/// Null for a resource that is hidden, or of none of those types.
[[nodiscard]] const GameMeta::ResourceConfig* ListedResource(int resourceIndex,
                                                             Corvantis::EnumMask<GameMeta::ResourceType> types);
[[nodiscard]] int OwnedCount(int resourceIndex);

}  // namespace GameUI::ProgressQueries
