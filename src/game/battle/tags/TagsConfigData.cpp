/*
 * Applies lists of tags to add and remove to a tag set, which the entity overload looks up before
 * handing it to the other one.
 */
#include "game/battle/tags/TagsConfigData.h"

#include "corvantis/world/EntitiesState.h"

using namespace Corvantis;
using namespace Generic;

namespace GameLogic {

TagsConfigData TagsConfigData::Create(std::vector<Tag> addTags, std::vector<Tag> removeTags) {
    TagsConfigData change;
    change._addTags = std::move(addTags);
    change._removeTags = std::move(removeTags);
    return change;
}

void TagsConfigData::Apply(Entity entity) const {
    if (EntitiesStateExt::IsExist(entity)) Apply(Tagged::Of(entity));
}

void TagsConfigData::Apply(const Tagged& tagged) const {
    if (!tagged.tags) return;
    for (const Tag& tag : _addTags) tagged.tags->Add(tag);
    // Adding A and B and removing B leaves A, even if B was there before.
    for (const Tag& tag : _removeTags) tagged.tags->Remove(tag);
}

}  // namespace GameLogic
