/*
 * Computes a float from a tree of expression nodes. Lists, minima, maxima and products hand the
 * same `AffectContext` down to their terms, ending in constants, random draws, curve samples and
 * stat reads; the lucky node passes on just the entity and the progress. The `OnAfterDeserialize`
 * checks throw when a required part is missing, and evaluation then relies on that part being
 * there.
 */
#include "game/battle/stats/AffectNodes.h"

#include <algorithm>
#include <cmath>

#include "corvantis/world/EntitiesState.h"
#include "game/battle/stats/StatsContext.h"
#include "generic/scene/EngineExt.h"
#include "runtime/core/Random.h"

namespace GameLogic {
namespace {

constexpr int CERTAIN = 100;

// Starts from the first term instead of a neutral value, so the minimum of 3 and 5 is 3 and not 0.
// The list must therefore have a term, which is why a sum handles the empty case before it calls
// this.
float Fold(const std::vector<Affect>& terms, const AffectContext& context, auto combine) {
    float result = At(terms, 0).Evaluate(context);
    for (const Affect& term : std::span(terms).subspan(1)) result = combine(result, term.Evaluate(context));
    return result;
}

bool IsLucky(float percent) {
    return percent >= static_cast<float>(Random::Shared().Range(0, CERTAIN));
}

// For 250 the rest is 50: two certain values, and a third if the draw is at most 50.
int CountLuckyValues(float percent) {
    const float rest = std::fmod(percent, static_cast<float>(CERTAIN));
    return Truncate((percent - rest) / CERTAIN) + (IsLucky(rest) ? 1 : 0);
}

}  // namespace

float AffectRandomValue::Evaluate(const AffectContext&) const {
    return Random::Shared().Range(min, max);
}

float AffectCurve::Evaluate(const AffectContext& context) const {
    return Generic::EngineExt::EvaluateFromProgress(affectCurve, context.progress);
}

void AffectCurve::OnAfterDeserialize() const {
    if (affectCurve.IsEmpty()) throw FormatException("The curve needs a key.");
}

float AffectStatReader::Evaluate(const AffectContext& context) const {
    // Without an `isComplete` to report to, the entity is not checked. This node only ever clears
    // the flag, so one missing entity marks the whole result.
    if (context.isComplete && !Corvantis::EntitiesStateExt::IsExist(context.entity)) {
        *context.isComplete = false;
        return 0;
    }
    return StatsContext().Read(context.entity, statType).GetStatValue();
}

void AffectList::OnAfterDeserialize() const {
    if (affects.empty() && NeedsATerm()) throw FormatException("The expression needs a term.");
    if (!std::ranges::all_of(affects, &Affect::operator bool)) throw FormatException("A term is null.");
}

float AffectSum::Evaluate(const AffectContext& context) const {
    return affects.empty() ? 0 : Fold(affects, context, std::plus());
}

float AffectMul::Evaluate(const AffectContext& context) const {
    return Fold(affects, context, std::multiplies());
}

float AffectMin::Evaluate(const AffectContext& context) const {
    return Fold(affects, context, [](float least, float term) { return std::min(least, term); });
}

float AffectMax::Evaluate(const AffectContext& context) const {
    return Fold(affects, context, [](float greatest, float term) { return std::max(greatest, term); });
}

float AffectLuckyValue::Evaluate(const AffectContext& context) const {
    const auto valueOf = [&](const Affect& affect) { return affect.CalculateValue(context.entity, context.progress); };

    const float percent = valueOf(probability);
    if (percent > CERTAIN) {
        // Exactly 100 does not come here, but passes every draw below.
        const int count = overloadBhv == ProbabilityOverloadBhv::SumLuckyValues ? CountLuckyValues(percent) : 1;
        float sum = 0;
        // Evaluated anew each time, so a random lucky value may differ between rounds.
        for (int i = 0; i < count; ++i) sum += valueOf(luckyValue);
        return sum;
    }
    if (IsLucky(percent)) return valueOf(luckyValue);
    return unluckyValue ? valueOf(unluckyValue) : 0;
}

void AffectLuckyValue::OnAfterDeserialize() const {
    if (!probability || !luckyValue) throw FormatException("The expression needs a probability and a lucky value.");
}

}  // namespace GameLogic
