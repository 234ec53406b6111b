/*
 * Answers tag tests by walking from an entity's record up its chain of parents. Each record's tags
 * are compared with the wanted one directly, then through the `TagsMapping` service.
 */
#include "generic/tags/Tagged.h"

#include <algorithm>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "runtime/core/PooledShared.h"

namespace Generic {

using namespace Corvantis;

namespace {

bool HoldsTagOrOneBelow(const TagSet& held, const Tag& tag) {
    // An exact match needs no mapping, so a tag that the settings do not list can still be found.
    if (held.Contains(tag)) return true;
    return std::ranges::any_of(
        held, [&tag](const Tag& own) { return ServiceLocator<TagsMapping>::Require().IsBelow(own, tag); });
}

}  // namespace

void Tagged::Init(Entity parentEntity) {
    tags = MakePooledShared<TagSet>();
    parent = parentEntity;
}

bool Tagged::HasTag(const Tag& tag, bool includeParent) const {
    for (const Tagged* record = this; record->tags; record = &Of(record->parent)) {
        if (HoldsTagOrOneBelow(*record->tags, tag)) return true;
        // Checked after the record's own tags, so a dead entity that is asked directly still
        // answers for itself; only the step up to a dead parent is refused.
        if (!includeParent || record->parent.IsEmpty() || DestroyStatePartExt::IsDead(record->parent)) break;
    }
    return false;
}

bool Tagged::HasAll(std::span<const Tag> wanted) const {
    // An empty list gives true here, but false in `HasAny`.
    return std::ranges::all_of(wanted, [this](const Tag& tag) { return HasTag(tag); });
}

bool Tagged::HasAny(std::span<const Tag> wanted) const {
    return std::ranges::any_of(wanted, [this](const Tag& tag) { return HasTag(tag); });
}

const Tagged& Tagged::Of(Entity entity) {
    return ServiceLocator<Archetype<Tagged>>::Require().ReadElement(entity);
}

}  // namespace Generic
