#pragma once

#include "game/battle/stats/LimitedStat.h"

namespace GameLogic {

enum class StatStructType { Default, Limited };

/// One stored stat, or a change of one: a plain modifiable value or a limited stat. The default reads as 0.
/// Either view may be read of either kind, since a plain value is kept where a limited one keeps its maximum.
/// Arithmetic goes by the kind of the left side.
struct UniversalStat {
    StatStructType structType = StatStructType::Default;
    LimitedStat limitedStat;

    constexpr UniversalStat() = default;
    constexpr UniversalStat(ModifiableValue stat) : limitedStat(0, stat) {}
    constexpr UniversalStat(LimitedStat stat) : structType(StatStructType::Limited), limitedStat(stat) {}

    /// A limited one is full.
    [[nodiscard]] static UniversalStat Create(ModifiableValue other, StatStructType structType);

    /// The plain view.
    [[nodiscard]] constexpr const ModifiableValue& Stat() const { return limitedStat.maxValue; }

    /// The current value of a limited stat, base × multiplier of a plain one.
    [[nodiscard]] float GetStatValue() const {
        if (structType == StatStructType::Default) return Stat().Value();
        if (structType != StatStructType::Limited) throw OutOfRangeException("The kind of a stat is unknown.");
        return limitedStat.value;
    }

    UniversalStat& Add(const UniversalStat& other);
    /// Takes on the kind first: for summing into a default record.
    UniversalStat& Add(const UniversalStat& other, StatStructType newStructType);
    /// Divides base and multiplier alike, as an average needs.
    UniversalStat& Div(int n);
    /// See `LimitedStat::CheckLimit`. A plain stat is never empty.
    bool CheckLimit() { return structType == StatStructType::Limited && limitedStat.CheckLimit(); }

    UniversalStat operator-() const;
    UniversalStat operator-(const UniversalStat& other) const { return UniversalStat(*this).Add(-other); }
    bool operator==(const UniversalStat& other) const;
};

}  // namespace GameLogic

template <>
struct std::hash<GameLogic::UniversalStat> {
    size_t operator()(const GameLogic::UniversalStat& stat) const {
        const bool isLimited = stat.structType == GameLogic::StatStructType::Limited;
        return isLimited ? hash<GameLogic::LimitedStat>()(stat.limitedStat) : stat.Stat().Hash();
    }
};
