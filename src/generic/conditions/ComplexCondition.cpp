/*
 * Evaluates a list of conditions under one of three rules, stopping as soon as the result is
 * settled.
 */
#include "generic/conditions/ComplexCondition.h"

#include <algorithm>

#include "runtime/core/Exception.h"

namespace Generic {

bool ComplexCondition::IsTrue(const ConditionContext& context) const {
    const auto matches = [&context](const Condition& condition) { return condition && condition->IsTrue(context); };
    // An empty list is true for "all" and "none" but false for "any"; a null entry fails "all" yet
    // never spoils "none".
    switch (checkType) {
        case ConditionCheckType::AllConditionsMatch: return std::ranges::all_of(conditions, matches);
        case ConditionCheckType::AnyConditionMatch: return std::ranges::any_of(conditions, matches);
        case ConditionCheckType::NoConditionsMatch: return std::ranges::none_of(conditions, matches);
    }
    throw OutOfRangeException("Unknown condition check type: " + EnumName(checkType));
}

}  // namespace Generic
