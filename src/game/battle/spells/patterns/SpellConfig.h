#pragma once

#include "game/battle/spells/patterns/SpellSpawner.h"
#include "game/battle/stats/StatGroupData.h"
#include "game/config/common/SpellAsset.h"

namespace GameLogic {

/// A spell that a character or a mob can have. See docs/spells.md for how to write one.
class SpellConfig final : public SpellAsset, public IStatGroupDataContainer<SpellStatType> {
public:
    /// Added to the caster's. Only the stats named here are handed on to the spells that this one spawns.
    StatGroupDataList<SpellStatType> stats;
    SpellSpawner spellSpawner;

    [[nodiscard]] const Engine::Sprite* Icon() const override { return _icon; }
    [[nodiscard]] const Infrastructure::LocalizationId& GetLocalizationId() const override { return _localizationId; }
    [[nodiscard]] const IStatGroupDataOf<SpellStatType>& StatGroupData() const override { return stats; }

    Entity Spawn(Entity root) const override { return spellSpawner.SpawnSpell(root, stats, Name()); }

private:
    Infrastructure::LocalizationId _localizationId;
    const Engine::Sprite* _icon = nullptr;

    REFLECT(SpellConfig, (SpellAsset), stats, spellSpawner, _localizationId, _icon)
};

}  // namespace GameLogic
