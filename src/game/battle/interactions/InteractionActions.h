#pragma once

#include "game/battle/objects/Interaction.h"
#include "game/battle/tags/TagsConfigData.h"
#include "interop/model/ResourceId.h"
#include "runtime/core/Math.h"

namespace GameMeta {
struct ResourceConfig;
}

namespace GameLogic {
struct InteractionObjectConfig;
}

/// What items and objects can do. None of them cares which squad member set it off.
namespace GameLogic::InteractionActions {

struct AddExperience final : InteractionAction {
    /// The amount.
    float characterStats = 0;

    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(AddExperience, (InteractionAction), characterStats)
};

class ChangeWorldTags final : public InteractionAction {
public:
    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

private:
    TagsConfigData _tags;

    REFLECT(ChangeWorldTags, (InteractionAction), _tags)
};

/// Heals all who are alive.
struct HealPlayerCharacter final : InteractionAction {
    /// A share of full health.
    float healthProgress = 0;

    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(HealPlayerCharacter, (InteractionAction), healthProgress)
};

/// Removes an item or an object whose interaction would keep it.
struct KillInteraction final : InteractionAction {
    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(KillInteraction, (InteractionAction))
};

struct LevelUp final : InteractionAction {
    int levelsToUp = 0;

    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(LevelUp, (InteractionAction), levelsToUp)
};

/// Adds to what the run has collected, which the player gets when it ends.
struct PickUpResources final : InteractionAction {
    struct Resource {
        const GameMeta::ResourceConfig* config = nullptr;
        int count = 0;

        [[nodiscard]] Ostrevan::ResourceChange CreateResourceChange() const;

        REFLECT(Resource, (), config, count)
    };

    Resource resource;

    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(PickUpResources, (InteractionAction), resource)
};

/// Brings back the first few of the dead, without the events of a paid revive.
class ReviveCharacters final : public InteractionAction {
public:
    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

private:
    /// A share of full health.
    float _healthPercents = 1;
    int _reviveAmount = 1;

    REFLECT(ReviveCharacters, (InteractionAction), _healthPercents, _reviveAmount)
};

/// Drops another item or object, which stays where it is however far the squad goes.
struct SpawnInteractive final : InteractionAction {
    const InteractionObjectConfig* objectToSpawnConfig = nullptr;
    Vec2 spawnPosOffset;

    void InteractWith(Entity interactionEntity, Entity targetEntity) const override;

    REFLECT(SpawnInteractive, (InteractionAction), objectToSpawnConfig, spawnPosOffset)
};

}  // namespace GameLogic::InteractionActions
