/*
 * Keeps one spell's entity in step with what has been picked for it. Changes go to the entity at
 * once if it exists and its owner lives; otherwise they are skipped there, and the replay after
 * the next spawn brings the recorded ones in.
 */
#include "game/battle/upgrades/SpellUpgradeStatus.h"

#include <algorithm>

#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/config/upgrades/CoreUpgradeConfig.h"

using namespace Corvantis;
using DestroyStatePartExt::IsAlive;
using GameMeta::SpellPropertyConfig;

namespace GameLogic {

const IUpgradeConfig& SpellUpgradeStatus::UpgradeConfig() const {
    return Require(_line.upgradeLine.config, "spell");
}

std::span<const SpellPropertyConfig> SpellUpgradeStatus::SpellProperties() const {
    return _line.spellPropertyConfigs;
}

bool SpellUpgradeStatus::IsApplied(const SpellPropertyConfig& property) const {
    // Compares addresses, so the property has to be the same config object that was applied.
    return std::ranges::find(_appliedProperties, &property) != _appliedProperties.end();
}

void SpellUpgradeStatus::Upgrade(const SpellPropertyConfig& property) {
    RecordChanges(property.statsChanges);
    ApplyToSpell(property.statsChanges);
    _appliedProperties.push_back(&property);
    // Tags belong to the world, so they change even while the spell has no entity.
    property.tagsChange.Apply(TagsStatePart::GetWorldTags());
}

void SpellUpgradeStatus::SetupFullUpgrade(Entity character) {
    if (character != SquadCharacter()) return;
    CreateSpell();
    if (HasSpell()) ReplayChanges(_spell);
}

void SpellUpgradeStatus::ExecuteUpgrade(const ICoreUpgradeConfig& coreUpgradeConfig) {
    // The pick that teaches the spell spawns it first, so that the changes have something to land
    // on.
    if (!IsLearned()) CreateSpell();
    ApplyToSpell(coreUpgradeConfig.StatsChanges());
}

void SpellUpgradeStatus::CreateSpell() {
    if (IsAlive(_spell)) DestroyStatePartExt::RequestKill(_spell);
    const Entity owner = SquadCharacter();
    // With a dead owner the spell stays without an entity until `SetupFullUpgrade` is called for
    // the owner's next life.
    _spell = IsAlive(owner) ? Require(_line.upgradeLine.config, "spell").Spawn(owner) : Entity();
    if (HasSpell()) _line.upgradeLine.AddChanges(_spell, metaLevel);
}

void SpellUpgradeStatus::ApplyToSpell(const IStatGroupData& changes) const {
    if (HasSpell()) StatGroupDataExt::AddOrCreate(changes, _spell);
}

/// Stats go by id alone, so a change sent to a spell that is gone would land on whoever has its id now.
bool SpellUpgradeStatus::HasSpell() const {
    return IsAlive(SquadCharacter()) && EntitiesStateExt::IsExist(_spell);
}

}  // namespace GameLogic
