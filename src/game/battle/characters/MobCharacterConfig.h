#pragma once

#include <string_view>
#include <vector>

#include "game/battle/characters/CharacterConfigData.h"
#include "game/config/common/SpellAsset.h"

namespace GameLogic {

struct PhysicsMaterialConfig;

struct MobCharacterConfigData {
    CharacterConfigData<MobStatType> characterConfig;
    /// Started as it spawns. Touching does no harm, so these are all that it can hurt with.
    std::vector<const SpellAsset*> defaultSpells;
    // What the squad earns by its death.
    float experience = 0;
    float activeSpellCharge = 1;

    /// Makes the entity such a mob, and sends it after a random squad member.
    void Apply(Entity entity, const PhysicsMaterialConfig& materialConfig, std::string_view characterId) const;
    [[nodiscard]] static CollisionData CreateCollisionData(const PhysicsMaterialConfig& materialConfig);

    REFLECT(MobCharacterConfigData, (), characterConfig, defaultSpells, experience, activeSpellCharge)
};

/// A kind of mob. The asset's name is the character id of its mobs.
struct MobCharacterConfig final : Engine::Asset {
    MobCharacterConfigData mobCharacterConfigData;

    REFLECT(MobCharacterConfig, (Engine::Asset), mobCharacterConfigData)
};

}  // namespace GameLogic
