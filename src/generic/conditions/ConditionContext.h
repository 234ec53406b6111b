#pragma once

#include <utility>

#include "generic/tags/Tagged.h"

namespace Generic {

/// What a condition is asked about.
struct ConditionContext {
    /// The tags that tag conditions test: the target's own, with its parent chain.
    Tagged tagTarget;
    Corvantis::Entity entityTarget;
    /// Empty unless the battle's context fills it in.
    Corvantis::Entity characterOwner;
    Tagged worldTags;

    ConditionContext() = default;
    ConditionContext(Corvantis::Entity target, Tagged worldTarget)
        : tagTarget(Tagged::Of(target)), entityTarget(target), worldTags(std::move(worldTarget)) {}
};

}  // namespace Generic
