#pragma once

#include "game/client/ProgressClientModel.h"

namespace GameLogic {
struct ViewTemplate;
}

namespace GameMeta {
struct PlayerCharacterConfig;
struct PlayerCharacterMetaUpgradeLineConfig;
struct PlayerCharactersMetaSettingsConfig;
}  // namespace GameMeta

namespace Game {

class CharacterClientModel final : public ProgressClientModel {
public:
    /// Needs the rules, the meta settings and the `StatInfoConfig` to be registered.
    explicit CharacterClientModel(int index);

    [[nodiscard]] bool IsMaxLevel() const override { return Level() >= MaxLevel(); }
    [[nodiscard]] int CurrentExperience() const { return Progress().Experience; }
    [[nodiscard]] int RequiredExperience() const { return UpgradeRequirements().experienceToNextLevel; }
    /// Whether the next level could be bought now.
    [[nodiscard]] bool HasUpgrade() const;

    /// Null when the settings lack it; all that follows then throws.
    [[nodiscard]] const GameMeta::PlayerCharacterMetaUpgradeLineConfig* MetaUpgradeLine() const;
    [[nodiscard]] const GameMeta::PlayerCharacterConfig& MetaConfig() const;
    [[nodiscard]] const GameLogic::ViewTemplate& GetViewTemplate() const;

    /// A row for every stat. A locked character shows those of level 1.
    [[nodiscard]] std::vector<GameLogic::StatInfoData> CollectStats(int level) const;
    [[nodiscard]] std::vector<GameLogic::StatInfoData> CollectStatsByCurrentLevel() const {
        return CollectStats(Level());
    }

private:
    [[nodiscard]] std::span<const Ostrevan::ProgressValue> ProgressLine() const override;

    const GameMeta::PlayerCharactersMetaSettingsConfig& _settings;
};

}  // namespace Game
