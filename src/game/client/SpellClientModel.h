#pragma once

#include "game/client/ProgressClientModel.h"

namespace GameLogic {
class SpellAsset;
}

namespace GameMeta {
struct SpellMetaSettingsConfig;
struct SpellMetaUpgradeLineConfig;
}  // namespace GameMeta

namespace Game {

class CharacterClientModel;

class SpellClientModel final : public ProgressClientModel {
public:
    /// Needs the rules, the meta settings and the `StatInfoConfig` to be registered.
    explicit SpellClientModel(int spellIndex);

    [[nodiscard]] bool IsMaxLevel() const override { return Level() == MaxLevel(); }
    /// Whether the next level could be bought now.
    [[nodiscard]] bool HasUpgrade() const;

    /// Null when the settings lack it; all that follows then throws.
    [[nodiscard]] const GameMeta::SpellMetaUpgradeLineConfig* MetaUpgradeLine() const;
    [[nodiscard]] const GameLogic::SpellAsset& Config() const;

    /// A row for every stat, as the spell has it in that character's hands. A locked spell shows those of level 1.
    [[nodiscard]] std::vector<GameLogic::StatInfoData> CollectStats(const CharacterClientModel& characterModel,
                                                                    int level) const;
    [[nodiscard]] std::vector<GameLogic::StatInfoData> CollectStatsByCurrentLevel(
        const CharacterClientModel& characterModel) const {
        return CollectStats(characterModel, Level());
    }

private:
    [[nodiscard]] std::span<const Ostrevan::ProgressValue> ProgressLine() const override;

    const GameMeta::SpellMetaSettingsConfig& _settings;
};

}  // namespace Game
