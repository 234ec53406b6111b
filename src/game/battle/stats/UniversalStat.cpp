/*
 * Arithmetic and comparison for a stat record that is either plain or limited, with each operation
 * choosing its branch by `structType`.
 */
#include "game/battle/stats/UniversalStat.h"

namespace GameLogic {

UniversalStat UniversalStat::Create(ModifiableValue other, StatStructType structType) {
    if (structType == StatStructType::Default) return other;
    if (structType == StatStructType::Limited) return LimitedStat(other);
    // A record of another kind keeps that kind with a zero value. `Add` and `Div` then leave it as
    // it is, and `GetStatValue` throws.
    UniversalStat unknown;
    unknown.structType = structType;
    return unknown;
}

UniversalStat& UniversalStat::Add(const UniversalStat& other) {
    // A limited `other` counts here with its maximum only.
    if (structType == StatStructType::Default) limitedStat.maxValue += other.Stat();
    if (structType == StatStructType::Limited) limitedStat.Add(other.limitedStat);
    return *this;
}

UniversalStat& UniversalStat::Add(const UniversalStat& other, StatStructType newStructType) {
    structType = newStructType;
    return Add(other);
}

UniversalStat& UniversalStat::Div(int n) {
    const auto divisor = static_cast<float>(n);
    if (structType == StatStructType::Default) limitedStat.maxValue = Stat() / divisor;
    if (structType == StatStructType::Limited) limitedStat.Div(divisor);
    return *this;
}

UniversalStat UniversalStat::operator-() const {
    UniversalStat negated = *this;
    negated.limitedStat = -limitedStat;
    return negated;
}

bool UniversalStat::operator==(const UniversalStat& other) const {
    if (structType != other.structType) return false;
    // For plain stats `limitedStat.value` has no meaning and is left out of the comparison.
    return structType == StatStructType::Limited ? limitedStat == other.limitedStat : Stat() == other.Stat();
}

}  // namespace GameLogic
