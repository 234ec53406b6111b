#pragma once

#include <span>
#include <vector>

#include "game/battle/upgrades/UpgradeStatus.h"

namespace GameMeta {
struct SpellMetaUpgradeLineConfig;
struct SpellPropertyConfig;
}  // namespace GameMeta

namespace GameLogic {

/// A spell that one squad member may learn. Its entity is spawned on learning, and again with each new life of its
/// owner.
class SpellUpgradeStatus final : public UpgradeStatus {
public:
    SpellUpgradeStatus(int squadIndex, const GameMeta::SpellMetaUpgradeLineConfig& line, int metaLevel,
                       int maxCoreLevel, bool isLearned)
        : UpgradeStatus(squadIndex, isLearned), metaLevel(metaLevel), _maxCoreLevel(maxCoreLevel), _line(line) {}

    /// Its level between battles, which gives it its base stats and unlocks properties.
    const int metaLevel;

    [[nodiscard]] bool IsMaxLevel() const override { return CurrentCoreLevel() >= _maxCoreLevel; }
    [[nodiscard]] const IUpgradeConfig& UpgradeConfig() const override;

    /// All that the spell has, unlocked or not.
    [[nodiscard]] std::span<const GameMeta::SpellPropertyConfig> SpellProperties() const;
    [[nodiscard]] int AppliedPropertiesCount() const { return static_cast<int>(_appliedProperties.size()); }
    [[nodiscard]] bool IsApplied(const GameMeta::SpellPropertyConfig& property) const;

    using UpgradeStatus::Upgrade;
    /// Leaves the core level as it is.
    void Upgrade(const GameMeta::SpellPropertyConfig& property);
    /// Does nothing for anybody but its owner.
    void SetupFullUpgrade(Corvantis::Entity character) override;
    void ResetCache() override { _spell = {}; }

private:
    void ExecuteUpgrade(const ICoreUpgradeConfig& coreUpgradeConfig) override;
    void CreateSpell();
    void ApplyToSpell(const IStatGroupData& changes) const;
    [[nodiscard]] bool HasSpell() const;

    int _maxCoreLevel;
    const GameMeta::SpellMetaUpgradeLineConfig& _line;
    Corvantis::Entity _spell;
    std::vector<const GameMeta::SpellPropertyConfig*> _appliedProperties;
};

}  // namespace GameLogic
