/*
 * Chooses mob groups from a level's list by weight, price and condition. MobGenerator wraps each
 * row in a MobRowChecker, which tells the generic generator whether the row is open in the given
 * MobRowContext. The chosen group is returned as a pointer into the list's config, so nothing is
 * copied or paid for here.
 */
#pragma once

#include "game/config/levels/MobGeneratorConfig.h"
#include "generic/generators/Generator.h"

namespace GameLogic {

struct MobRowContext {
    int generationPoints = 0;
    const Generic::ConditionContext* conditionContext = nullptr;
};

/// Unlocks a row when its group can be paid for and its condition holds.
class MobRowChecker final : public Generic::IRowChecker<MobRowContext> {
public:
    explicit MobRowChecker(const MobRow& row)
        : _row(&row), _rowGenerationPoints(row.generationItem.GetTotalGenerationPointsPrice()) {}

    [[nodiscard]] const MobRow& Row() const { return *_row; }

    [[nodiscard]] float Weight() const override { return _row->Weight; }
    [[nodiscard]] bool IsUnlocked(const MobRowContext& context) const override {
        // The price is compared first, so the condition context is needed only for a row that can
        // be paid for: at 10 points a group of 12 is locked whatever its condition.
        return context.generationPoints >= _rowGenerationPoints && _row->IsUnlocked(Require(context.conditionContext));
    }

private:
    // Points into the config list, which has to outlive the generator.
    const MobRow* _row;
    int _rowGenerationPoints;
};

/// Picks the next group of mobs.
class MobGenerator {
public:
    MobGenerator() = default;
    explicit MobGenerator(const MobGenerationListConfig& list)
        : _generator(std::vector<MobRowChecker>(list.Rows.begin(), list.Rows.end())) {}

    /// Null when none is unlocked.
    [[nodiscard]] const MobGroupConfig* TryGenerate(int availableGenerationPoints,
                                                    const Generic::ConditionContext& context) {
        const MobRowChecker* checker = _generator.TryGenerate({availableGenerationPoints, &context});
        return checker ? &checker->Row().generationItem : nullptr;
    }

private:
    Generic::Generator<MobRowChecker, MobRowContext> _generator;
};

}  // namespace GameLogic
