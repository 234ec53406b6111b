#pragma once

#include "game/battle/display/ViewTemplate.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionObjectData.h"
#include "game/battle/physics/ColliderSettings.h"

namespace GameLogic {

/// An item or an object: its look, its body, its kind and what it does.
struct InteractionObjectConfig final : Engine::Asset {
    ViewTemplate view;
    /// Whether the interface announces it, and points to it while it is out of sight.
    bool showUiNotification = true;
    bool showUiIndicator = true;
    ColliderSettings colliderSettings;
    std::shared_ptr<const BaseInteractionObjectData> interactionObject;
    Interaction interaction;

    void Apply(Entity interactionEntity, const PhysicsMaterialConfig& materialConfig) const;
    /// Makes a new one, with the registered material.
    Entity Spawn(Vec2 position) const;

    REFLECT(InteractionObjectConfig, (Engine::Asset), view, showUiNotification, showUiIndicator, colliderSettings,
            interactionObject, interaction)
};

}  // namespace GameLogic
