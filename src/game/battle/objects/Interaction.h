#pragma once

#include <memory>
#include <span>
#include <vector>

#include "corvantis/world/Entity.h"
#include "engine/scene/Asset.h"
#include "runtime/core/Exception.h"

namespace Engine {
class Sprite;
}

namespace GameLogic {

using Corvantis::Entity;

/// One effect of picking up an item, or of capturing or breaking an object.
class InteractionAction {
public:
    virtual ~InteractionAction() = default;

    /// `targetEntity` is the squad member, if any is alive.
    virtual void InteractWith(Entity interactionEntity, Entity targetEntity) const = 0;

    REFLECT(InteractionAction, ())
};

using InteractionActionList = std::vector<std::shared_ptr<const InteractionAction>>;

/// An interaction, written in place or shared.
class IInteractionSpawner {
public:
    virtual ~IInteractionSpawner() = default;

    /// Makes it what the entity does.
    virtual void Apply(Entity interactionEntity) const = 0;
    [[nodiscard]] virtual const InteractionActionList& InteractionActions() const = 0;
};

struct Interaction final : IInteractionSpawner {
    /// An item that stays interacts again in every tick, until an action removes it.
    bool dontDestroyOnInteraction = false;
    InteractionActionList interactionActions;
    /// What the interface marks it with.
    const Engine::Sprite* icon = nullptr;

    void Apply(Entity interactionEntity) const override;
    [[nodiscard]] const InteractionActionList& InteractionActions() const override { return interactionActions; }

    void InteractWith(Entity interactionEntity, Entity targetEntity) const;

    REFLECT(Interaction, (IInteractionSpawner), dontDestroyOnInteraction, interactionActions, icon)
};

/// An interaction that several may share.
struct InteractionConfig final : Engine::Asset {
    Interaction interaction;

    void Apply(Entity interactionEntity) const { interaction.Apply(interactionEntity); }

    REFLECT(InteractionConfig, (Engine::Asset), interaction)
};

struct InteractionConfigContainer final : IInteractionSpawner {
    const InteractionConfig* interactionConfig = nullptr;

    void Apply(Entity interactionEntity) const override { Require(interactionConfig).Apply(interactionEntity); }
    [[nodiscard]] const InteractionActionList& InteractionActions() const override {
        return Require(interactionConfig).interaction.interactionActions;
    }

    REFLECT(InteractionConfigContainer, (IInteractionSpawner), interactionConfig)
};

}  // namespace GameLogic
