#pragma once

#include <memory>

#include "game/battle/physics/ColliderForms.h"

namespace GameLogic {

struct PhysicsMaterialConfig;

/// The authored body of an object that may or may not have one.
struct ColliderSettings {
    /// Else it is kinematic.
    bool isColliderDynamic = false;
    std::shared_ptr<const IColliderForm> form;

    /// Sized and weighted by the entity's stats. Does nothing without a form.
    void Apply(Entity entity, CollisionFilter filter, const PhysicsMaterialConfig& materialConfig) const;

    REFLECT(ColliderSettings, (), isColliderDynamic, form)
};

}  // namespace GameLogic
