#pragma once

#include "engine/scene/Asset.h"
#include "game/battle/characters/PlayerCharacterConfigData.h"
#include "game/battle/display/ViewTemplate.h"
#include "game/battle/stats/IStatGroupData.h"
#include "infrastructure/localization/LocalizationId.h"

namespace Engine {
class Sprite;
}

namespace GameMeta {

/// A character of the squad: how the menus show it, and what it is in battle.
struct PlayerCharacterConfig final : Engine::Asset,
                                     GameLogic::IStatGroupDataContainer<GameLogic::PlayerCharacterStatType> {
    Infrastructure::LocalizationId localizationId;
    const Engine::Sprite* tinyIcon = nullptr;
    const Engine::Sprite* portraitIcon = nullptr;
    /// The template of a texture camera that shows it; may be empty.
    GameLogic::ViewTemplate avatarView;
    GameLogic::PlayerCharacterConfigData playerCharacter;

    [[nodiscard]] const GameLogic::IStatGroupDataOf<GameLogic::PlayerCharacterStatType>& StatGroupData()
        const override {
        return playerCharacter.characterConfig.statsData;
    }

    REFLECT(PlayerCharacterConfig, (Engine::Asset), localizationId, tinyIcon, portraitIcon, avatarView, playerCharacter)
};

}  // namespace GameMeta
