#pragma once

#include <vector>

#include "generic/tags/Tagged.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// An authored change of a tag set. Adding comes first, so a tag in both lists ends up absent.
class TagsConfigData {
public:
    [[nodiscard]] static TagsConfigData Create(std::vector<Generic::Tag> addTags,
                                               std::vector<Generic::Tag> removeTags = {});

    [[nodiscard]] bool NeedApply() const { return !_addTags.empty() || !_removeTags.empty(); }

    /// Does nothing for an entity that is gone or has no tags of its own.
    void Apply(Corvantis::Entity entity) const;
    /// Changes the set, which all copies of the record share.
    void Apply(const Generic::Tagged& tagged) const;

private:
    std::vector<Generic::Tag> _addTags;
    std::vector<Generic::Tag> _removeTags;

    REFLECT(TagsConfigData, (), _addTags, _removeTags)
};

}  // namespace GameLogic
