#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/battle/upgrades/UpgradeSelector.h"
#include "generic/generators/Generator.h"

namespace Generic {
struct ConditionContext;
}

namespace GameLogic {

/// Draws among the properties that a spell's meta level has unlocked and that it has not been given yet.
class SpellPropertyGenerator {
public:
    explicit SpellPropertyGenerator(std::span<const std::shared_ptr<SpellUpgradeStatus>> spellsStatus);

    /// Up to `count` distinct ones, whose conditions hold for the world's tags.
    [[nodiscard]] std::vector<UpgradePropertySelector> Generate(const std::shared_ptr<SpellUpgradeStatus>& status,
                                                                int count);

private:
    struct PropertyChecker final : Generic::IRowChecker<Generic::ConditionContext> {
        PropertyChecker(const GameMeta::SpellPropertyConfig& propertyConfig, const SpellUpgradeStatus& spellStatus)
            : propertyConfig(&propertyConfig), spellStatus(&spellStatus) {}

        const GameMeta::SpellPropertyConfig* propertyConfig;
        const SpellUpgradeStatus* spellStatus;

        [[nodiscard]] float Weight() const override;
        [[nodiscard]] bool IsUnlocked(const Generic::ConditionContext& context) const override;
    };

    std::unordered_map<std::shared_ptr<SpellUpgradeStatus>,
                       Generic::Generator<PropertyChecker, Generic::ConditionContext>>
        _generators;
};

}  // namespace GameLogic
