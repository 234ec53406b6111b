#pragma once

#include "corvantis/world/Entity.h"
#include "runtime/core/Event.h"

namespace GameLogic {
struct InteractionObjectConfig;
}

namespace GameMeta {
struct PlayerCharacterConfig;
}

/// What several panels ask of the battle. They outlive it, so they keep none of its parts.
namespace GameUI::BattleQueries {

/// Calls the handler at the start of each battle, and at once if one has started: the HUD opens later than the battle.
Subscription SubscribeStart(const Action& handler);
/// Throws outside a battle.
[[nodiscard]] const GameMeta::PlayerCharacterConfig& SquadMember(int squadIndex);
/// Of an object that the level's generator has made.
[[nodiscard]] const GameLogic::InteractionObjectConfig& ConfigOf(Corvantis::Entity object);

}  // namespace GameUI::BattleQueries
