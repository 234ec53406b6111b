#pragma once

#include <concepts>
#include <memory>

#include "corvantis/world/Entity.h"
#include "game/battle/stats/StatType.h"
#include "runtime/reflection/Serializer.h"

namespace GameLogic {

using Corvantis::Entity;

/// What one evaluation of an expression is about.
struct AffectContext {
    Entity entity;
    /// From 0 to 1; only curves read it.
    float progress = 0;
    /// Set to have stat readers check that the entity exists: one that finds it gone gives 0 and clears the flag.
    bool* isComplete = nullptr;
};

/// A node of an authored expression that yields a number; `AffectNodes.h` has the kinds.
/// Evaluating allocates nothing and caches nothing, so random nodes draw anew each time: depth first, in order.
class IAffectConfig {
public:
    virtual ~IAffectConfig() = default;

    [[nodiscard]] float CalculateValue(Entity entity, float progress = 0) const { return Evaluate({entity, progress}); }
    /// False when a stat reader found the entity gone; `value` is then what the expression gives with 0 for that.
    bool TryCalculateValue(Entity entity, float progress, float& value) const;

    [[nodiscard]] virtual float Evaluate(const AffectContext& context) const = 0;
};

/// A configurable number of a spell: the field that holds an expression. Copies share it.
/// One made by default holds nothing, and evaluating that throws; `Affect speed = 0;` holds a constant.
///
///     "damage": 12
///     "damage": "SpellDamage_Clear"
///     "damage": { "$type": "AffectMul", "affects": ["SpellDamage_Clear", 1.5] }
class Affect {
public:
    Affect() = default;
    Affect(float constant);
    /// Reads that stat of the entity.
    Affect(SpellStatType statType);
    template <std::derived_from<IAffectConfig> Node>
    Affect(Node node) : _root(std::make_shared<Node>(std::move(node))) {}

    explicit operator bool() const { return _root != nullptr; }

    [[nodiscard]] float CalculateValue(Entity entity, float progress = 0) const { return Evaluate({entity, progress}); }
    bool TryCalculateValue(Entity entity, float progress, float& value) const {
        return Root().TryCalculateValue(entity, progress, value);
    }
    [[nodiscard]] float Evaluate(const AffectContext& context) const { return Root().Evaluate(context); }

private:
    friend struct Runtime::Serializer<Affect>;

    [[nodiscard]] const IAffectConfig& Root() const { return Require(_root, "affect expression"); }

    std::shared_ptr<const IAffectConfig> _root;
};

}  // namespace GameLogic

/// Defined in `RegisterTypes.cpp`.
template <>
struct Runtime::Serializer<GameLogic::Affect> {
    static void Read(GameLogic::Affect& affect, const Json& json, JsonReader& reader);
    static Json Write(const GameLogic::Affect& affect, JsonWriter& writer);
};
