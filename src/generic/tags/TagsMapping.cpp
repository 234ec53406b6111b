/*
 * Compares every configured tag with every other once, at construction, and stores each relation
 * in both directions, so that later tests are mere lookups.
 */
#include "generic/tags/TagsMapping.h"

#include "generic/tags/TagsSettings.h"

namespace Generic {

TagsMapping::TagsMapping(const TagsSettings& settings) {
    for (const std::string& parent : settings.availableTags) {
        // The separator keeps "mobile" from lying below "mob", and a tag from lying below itself.
        // A listed "mob.boss.fire" still lands below both "mob" and "mob.boss".
        const std::string prefix = parent + std::string(TagsSettings::TAG_SEPARATOR);
        for (const std::string& child : settings.availableTags) {
            if (child.starts_with(prefix)) AddChild(parent, child);
        }
    }
}

bool TagsMapping::IsBelow(const Tag& child, const Tag& parent) const {
    const TagSet* parents = _childTagParents.Find(child);
    return parents && parents->Contains(parent);
}

void TagsMapping::AddChild(const Tag& parent, const Tag& child) {
    _parentTags.GetOrAdd(parent).Add(child);
    _childTagParents.GetOrAdd(child).Add(parent);
}

}  // namespace Generic
