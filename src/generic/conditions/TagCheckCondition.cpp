/*
 * Answers a tag check by asking the context's target; `HasNo` is the exact opposite of `HasAny`.
 */
#include "generic/conditions/TagCheckCondition.h"

#include "generic/conditions/ConditionContext.h"

namespace Generic {

bool TagCheckCondition::IsTrue(const ConditionContext& context) const {
    switch (checkType) {
        case TagCheckType::HasAll: return context.tagTarget.HasAll(tagsToCheck);
        case TagCheckType::HasAny: return context.tagTarget.HasAny(tagsToCheck);
        case TagCheckType::HasNo: return !context.tagTarget.HasAny(tagsToCheck);
    }
    // Reached only when `checkType` holds a number outside the enum.
    throw OutOfRangeException("Unknown tag check type: " + EnumName(checkType));
}

}  // namespace Generic
