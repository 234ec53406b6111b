#pragma once

#include <vector>

#include "generic/conditions/BaseCondition.h"
#include "generic/tags/Tag.h"

namespace Generic {

enum class TagCheckType { HasAll, HasAny, HasNo };
REFLECT_ENUM(TagCheckType, HasAll, HasAny, HasNo)

/// Whose tags a configured tag change addresses.
enum class TagTarget { World, CharacterParent, Parent, Self };
REFLECT_ENUM(TagTarget, World, CharacterParent, Parent, Self)

/// Tests the tags of the context's target, inherited ones included.
struct TagCheckCondition final : BaseCondition {
    TagCheckType checkType = TagCheckType::HasAll;
    std::vector<Tag> tagsToCheck;

    [[nodiscard]] bool IsTrue(const ConditionContext& context) const override;

    REFLECT(TagCheckCondition, (BaseCondition), checkType, tagsToCheck)
};

}  // namespace Generic
