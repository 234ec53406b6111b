#pragma once

#include "interop/events/ChangeEvent.h"
#include "interop/model/ResourceId.h"
#include "runtime/core/SharedArray.h"

namespace Ostrevan {

/// Changes one count of the inventory. Trying a negative change tells whether the player has that much.
class ChangeResourceEvent final : public RewardEvent<ChangeResourceEvent, PriorityRule::Transient> {
public:
    ChangeResourceEvent() = default;
    ChangeResourceEvent(ResourceChange resource, EventPriority eventPriority)
        : RewardEvent(eventPriority), resource(resource) {}
    ChangeResourceEvent(ResourceId resourceId, int count, EventPriority eventPriority)
        : ChangeResourceEvent({resourceId, count}, eventPriority) {}

    ResourceChange resource;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    void CheckReward(RulesCheck& check) const override;
    /// It is sent as a payment or a grant of any amount too, which its test bounds.
    void CheckSent(RulesCheck&) const override {}
    [[nodiscard]] int Count() const override { return resource.change; }
    [[nodiscard]] bool GivesTheSame(const ChangeResourceEvent& other) const { return resource == other.resource; }

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(ChangeResourceEvent, (IGameModelRewardEvent), resource)
};

/// Applies each change `Count` times over, but tests it only once.
class ChangeResourcesEvent final : public CountedRewardEvent<ChangeResourcesEvent, PriorityRule::Transient> {
public:
    ChangeResourcesEvent() = default;
    ChangeResourcesEvent(SharedArray<ResourceChange> resources, int count, EventPriority eventPriority)
        : CountedRewardEvent(count, eventPriority), resources(std::move(resources)) {}

    SharedArray<ResourceChange> resources;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    void CheckReward(RulesCheck& check) const override;
    [[nodiscard]] bool GivesTheSame(const ChangeResourcesEvent& other) const;
    [[nodiscard]] bool IsCopyOf(const ChangeResourcesEvent& other) const { return resources == other.resources; }

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(ChangeResourcesEvent, (IGameModelRewardEvent), resources)
};

/// Changes what the running level has collected. A negative change also needs that much in the inventory.
class PickUpResourceEvent final : public ChangeEvent<PickUpResourceEvent, PriorityRule::Transient> {
public:
    PickUpResourceEvent() = default;
    PickUpResourceEvent(ResourceChange resource, EventPriority eventPriority)
        : ChangeEvent(eventPriority), resource(resource) {}
    PickUpResourceEvent(ResourceId resourceId, int count, EventPriority eventPriority)
        : PickUpResourceEvent({resourceId, count}, eventPriority) {}

    ResourceChange resource;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(PickUpResourceEvent, (IGameModelChangeEvent), resource)
};

}  // namespace Ostrevan
