#pragma once

#include <memory>
#include <span>

#include "corvantis/world/Entity.h"
#include "generic/tags/TagsMapping.h"

namespace Generic {

/// The component that gives an entity tags. Holding a tag counts as holding those above it, and an entity also has the
/// tags of its parents, up to the first that is dead or has no tag set.
///
/// Copies share the set. Tests need the `TagsMapping` service and the store of `Tagged`.
struct Tagged {
    /// Null until `Init`; such a record has no tags and inherits none.
    std::shared_ptr<TagSet> tags;
    Corvantis::Entity parent;

    /// Starts it over with a new, empty set.
    void Init(Corvantis::Entity parentEntity);

    [[nodiscard]] bool HasTag(const Tag& tag, bool includeParent = true) const;
    [[nodiscard]] bool HasAll(std::span<const Tag> wanted) const;
    [[nodiscard]] bool HasAny(std::span<const Tag> wanted) const;

    /// The entity's record in the current world; an empty one when it has none.
    [[nodiscard]] static const Tagged& Of(Corvantis::Entity entity);
};

}  // namespace Generic
