#pragma once

#include "generic/tags/Tag.h"
#include "runtime/core/OrderedMap.h"

namespace Generic {

struct TagsSettings;

using TagSet = OrderedSet<Tag>;

/// Which configured tags lie above and below which, at any depth. The battle registers one as a service.
class TagsMapping {
public:
    explicit TagsMapping(const TagsSettings& settings);

    /// The tags below each tag that has any.
    [[nodiscard]] const OrderedMap<Tag, TagSet>& ParentTags() const { return _parentTags; }
    /// The tags above each tag that has any.
    [[nodiscard]] const OrderedMap<Tag, TagSet>& ChildTagParents() const { return _childTagParents; }

    [[nodiscard]] bool IsBelow(const Tag& child, const Tag& parent) const;

private:
    void AddChild(const Tag& parent, const Tag& child);

    OrderedMap<Tag, TagSet> _parentTags;
    OrderedMap<Tag, TagSet> _childTagParents;
};

}  // namespace Generic
