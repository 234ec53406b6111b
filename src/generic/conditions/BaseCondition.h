#pragma once

#include <memory>

#include "runtime/reflection/Reflect.h"

namespace Generic {

struct ConditionContext;

/// Says when a piece of game data applies. Evaluating one changes nothing.
class BaseCondition {
public:
    virtual ~BaseCondition() = default;

    [[nodiscard]] virtual bool IsTrue(const ConditionContext& context) const = 0;

    REFLECT(BaseCondition, ())
};

/// A condition as a field of a config. What an absent one means is up to the field.
using Condition = std::shared_ptr<const BaseCondition>;

struct TrueCondition final : BaseCondition {
    [[nodiscard]] bool IsTrue(const ConditionContext&) const override { return true; }

    REFLECT(TrueCondition, (BaseCondition))
};

struct FalseCondition final : BaseCondition {
    [[nodiscard]] bool IsTrue(const ConditionContext&) const override { return false; }

    REFLECT(FalseCondition, (BaseCondition))
};

}  // namespace Generic
