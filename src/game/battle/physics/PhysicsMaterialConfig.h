#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Asset.h"

namespace GameLogic {

/// The friction and bounce of every body in a battle. The game settings register theirs as a service.
struct PhysicsMaterialConfig final : Engine::Asset {
    Engine::CombinePolicy frictionCombinePolicy = Engine::CombinePolicy::GeometricMean;
    Engine::CombinePolicy restitutionCombinePolicy = Engine::CombinePolicy::GeometricMean;
    float friction = 0.5f;
    float restitution = 0;

    [[nodiscard]] Engine::PhysicsMaterial CreateMaterial(Engine::CollisionResponse response) const {
        return {.collisionResponse = response,
                .frictionCombinePolicy = frictionCombinePolicy,
                .restitutionCombinePolicy = restitutionCombinePolicy,
                .friction = friction,
                .restitution = restitution};
    }

    REFLECT(PhysicsMaterialConfig, (Engine::Asset), frictionCombinePolicy, restitutionCombinePolicy, friction,
            restitution)
};

}  // namespace GameLogic
