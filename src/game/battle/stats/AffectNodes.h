#pragma once

#include <string>
#include <vector>

#include "engine/scene/AnimationCurve.h"
#include "game/battle/stats/Affect.h"
#include "runtime/reflection/Reflect.h"

/// The kinds of node in an `Affect`. A node that could never be evaluated is refused as it is loaded.
namespace GameLogic {

struct AffectValue final : IAffectConfig {
    float value = 0;

    AffectValue() = default;
    explicit AffectValue(float value) : value(value) {}

    [[nodiscard]] float Evaluate(const AffectContext&) const override { return value; }

    REFLECT(AffectValue, (IAffectConfig), value)
};

struct AffectAngle final : IAffectConfig {
    float rad = 0.5235988f;

    [[nodiscard]] float Evaluate(const AffectContext&) const override { return rad; }

    REFLECT(AffectAngle, (IAffectConfig), rad)
};

/// Both ends included.
struct AffectRandomValue final : IAffectConfig {
    float min = 0;
    float max = 0;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectRandomValue, (IAffectConfig), min, max)
};

/// Progress from 0 to 1 spans the curve from time 0 to its last key.
struct AffectCurve final : IAffectConfig {
    Engine::AnimationCurve affectCurve;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;
    void OnAfterDeserialize() const;

    REFLECT(AffectCurve, (IAffectConfig), affectCurve)
};

/// A spell's stats include its caster's, so this is how a number follows the caster's upgrades.
struct AffectStatReader final : IAffectConfig {
    /// For the reader of a stored file only.
    std::string statTypeName;
    SpellStatType statType = SpellStatType::Spell_MovementSpeed;

    AffectStatReader() = default;
    explicit AffectStatReader(SpellStatType statType) : statType(statType) {}

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectStatReader, (IAffectConfig), statTypeName, statType)
};

/// Combines its terms, and always evaluates them all. Only a sum may have none.
struct AffectList : IAffectConfig {
    std::vector<Affect> affects;

    AffectList() = default;
    explicit AffectList(std::vector<Affect> affects) : affects(std::move(affects)) {}

    void OnAfterDeserialize() const;

    REFLECT(AffectList, (IAffectConfig), affects)

protected:
    [[nodiscard]] virtual bool NeedsATerm() const { return true; }
};

struct AffectSum final : AffectList {
    using AffectList::AffectList;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectSum, (AffectList))

private:
    [[nodiscard]] bool NeedsATerm() const override { return false; }
};

struct AffectMul final : AffectList {
    using AffectList::AffectList;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectMul, (AffectList))
};

struct AffectMin final : AffectList {
    using AffectList::AffectList;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectMin, (AffectList))
};

struct AffectMax final : AffectList {
    using AffectList::AffectList;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;

    REFLECT(AffectMax, (AffectList))
};

/// Lucky when the probability is at least a whole number drawn from 0 to 99: so 0 is lucky once in a hundred, and 99
/// always. It never reports its entity as gone.
struct AffectLuckyValue final : IAffectConfig {
    /// What a probability above 100 means: lucky once, or once for every 100 and by chance for the rest.
    enum class ProbabilityOverloadBhv { SetTo100, SumLuckyValues };
    REFLECT_NESTED_ENUM(ProbabilityOverloadBhv, SetTo100, SumLuckyValues)

    ProbabilityOverloadBhv overloadBhv = ProbabilityOverloadBhv::SetTo100;
    /// In percent.
    Affect probability;
    Affect luckyValue;
    /// 0 when left out.
    Affect unluckyValue;

    [[nodiscard]] float Evaluate(const AffectContext& context) const override;
    void OnAfterDeserialize() const;

    REFLECT(AffectLuckyValue, (IAffectConfig), overloadBhv, probability, luckyValue, unluckyValue)
};

}  // namespace GameLogic
