#pragma once

#include <string_view>
#include <vector>

#include "game/battle/characters/CharacterConfigData.h"
#include "game/config/common/SpellAsset.h"

namespace GameMeta {
struct SpellMetaUpgradeLineConfig;
}

namespace GameLogic {

struct PhysicsMaterialConfig;

/// A squad member in battle.
struct PlayerCharacterConfigData {
    CharacterConfigData<PlayerCharacterStatType> characterConfig;
    /// For the menus: the battle takes a character's own spells from the rules.
    std::vector<const GameMeta::SpellMetaUpgradeLineConfig*> defaultSpellConfigs;

    float activeSpellStartCharge = 5;
    /// What a cast needs, and the most that it can hold.
    float activeSpellCastCharge = 10;
    /// The seconds before the first cast of a battle, and between two casts.
    float activeSpellCastDelay = 10;
    float activeSpellCastCooldown = 10;
    /// Cast together.
    std::vector<const SpellAsset*> activeSpellConfigs;

    // The forms without a material use the registered one.
    void Apply(Entity entity, std::string_view characterId) const;
    void Apply(Entity entity, const PhysicsMaterialConfig& materialConfig, std::string_view characterId) const;
    void ApplyDiff(Entity entity, const PlayerCharacterConfigData& from, std::string_view characterId) const;
    void ApplyDiff(Entity entity, const PlayerCharacterConfigData& from, const PhysicsMaterialConfig& materialConfig,
                   std::string_view characterId) const;
    [[nodiscard]] static CollisionData CreateCollisionData(const PhysicsMaterialConfig& materialConfig);

    REFLECT(PlayerCharacterConfigData, (), characterConfig, defaultSpellConfigs, activeSpellStartCharge,
            activeSpellCastCharge, activeSpellCastDelay, activeSpellCastCooldown, activeSpellConfigs)
};

}  // namespace GameLogic
