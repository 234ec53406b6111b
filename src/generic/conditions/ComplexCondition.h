#pragma once

#include <vector>

#include "generic/conditions/BaseCondition.h"

namespace Generic {

enum class ConditionCheckType { AllConditionsMatch, AnyConditionMatch, NoConditionsMatch };
REFLECT_ENUM(ConditionCheckType, AllConditionsMatch, AnyConditionMatch, NoConditionsMatch)

/// Combines conditions, in order, up to the first that decides. An absent one counts as false.
struct ComplexCondition final : BaseCondition {
    ConditionCheckType checkType = ConditionCheckType::AllConditionsMatch;
    std::vector<Condition> conditions;

    [[nodiscard]] bool IsTrue(const ConditionContext& context) const override;

    REFLECT(ComplexCondition, (BaseCondition), checkType, conditions)
};

}  // namespace Generic
