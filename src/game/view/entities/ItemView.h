#pragma once

#include "engine/render/effects/ParticleSystemRenderer.h"
#include "game/view/core/View.h"

namespace GameLogic {

/// Has a particle show the icon of the entity's interaction. All items with one icon share a material, and are drawn
/// together; it is a copy of the `sourceMaterial` of whichever came first.
class ItemView final : public View {
public:
    Engine::Material sourceMaterial;
    Engine::Handle<Engine::ParticleSystemRenderer> itemParticle;

    void OnInitialize() override;

    REFLECT(ItemView, (View), sourceMaterial, itemParticle)
};

}  // namespace GameLogic
