/*
 * Turns authored rewards into the events that carry them out in the rules. Each kind makes its own
 * event from a count, and a group asks its members for theirs, so groups can nest. Indexes are
 * read at the moment an event is made, so SetupIndexes must have run before.
 */
#include "game/config/meta/RewardData.h"

#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"

using namespace Ostrevan;

namespace GameMeta {

RewardEventPtr ResourceRewardConfig::CreateEvent(int count) const {
    return std::make_shared<ChangeResourceEvent>(Require(resource, "resource").GetResourceId(), count,
                                                 EventPriority::Passive);
}

ResourceChange ResourceReward::CreateResourceChange() const {
    return {Require(resource, "resource").GetResourceId(), rewardCount};
}

RewardEventPtr ResourcesRewardConfig::CreateEvent(int count) const {
    std::vector<ResourceChange> changes;
    // The changes stay unscaled, and the count travels beside them: 5 of a resource with a count
    // of 2 is sent as 5 and 2, not as 10.
    for (const ResourceReward& reward : resources) changes.push_back(reward.CreateResourceChange());
    return std::make_shared<ChangeResourcesEvent>(SharedArray<ResourceChange>::From(changes), count,
                                                  EventPriority::Passive);
}

RewardEventPtr CharacterUpgradeRewardConfig::CreateEvent(int count) const {
    return std::make_shared<UpgradeCharacterEvent>(Require(character, "character").characterIndex, count);
}

RewardEventPtr SpellUpgradeRewardConfig::CreateEvent(int count) const {
    return std::make_shared<UpgradeSpellEvent>(Require(spell, "spell").spellIndex, count);
}

RewardEventPtr RewardGroupConfig::CreateEvent(int count) const {
    std::vector<RewardEventPtr> events;
    for (const auto& reward : rewards) events.push_back(Require(reward, "reward").CreateEvent(count));
    // The members already carry the count, so the group gets 1. For a count of 3, passing 3 here
    // as well would apply it twice.
    return std::make_shared<RewardGroupEvent>(SharedArray<RewardEventPtr>::From(events), 1, EventPriority::Passive);
}

}  // namespace GameMeta
