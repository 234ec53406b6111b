#pragma once

#include <vector>

#include "game/battle/physics/PhysicsCollider.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// An authored shape on the ground, from which a collider is built for any scale. Its +y is the way the body faces.
/// A config holds one as `std::shared_ptr<const IColliderForm>`: `"form": { "$type": "CircleForm", "radius": 0.4 }`.
class IColliderForm {
public:
    virtual ~IColliderForm() = default;

    /// With the default material.
    [[nodiscard]] virtual PhysicsCollider CreateCollider(Vec2 scale, CollisionFilter filter) const = 0;
};

struct BoxForm final : IColliderForm {
    Vec2 size{1, 1};

    [[nodiscard]] PhysicsCollider CreateCollider(Vec2 scale, CollisionFilter filter) const override;

    /// Refuses a side that is not above 0, which would make a body that nothing can touch.
    void OnAfterDeserialize() const;

    REFLECT(BoxForm, (IColliderForm), size)
};

/// Follows the scale's x alone.
struct CircleForm final : IColliderForm {
    float radius = 0.5f;

    [[nodiscard]] PhysicsCollider CreateCollider(Vec2 scale, CollisionFilter filter) const override;

    /// Refuses a radius that is not above 0.
    void OnAfterDeserialize() const;

    REFLECT(CircleForm, (IColliderForm), radius)
};

/// The convex hull of its points.
struct PolygonForm final : IColliderForm {
    std::vector<Vec2> points;

    [[nodiscard]] PhysicsCollider CreateCollider(Vec2 scale, CollisionFilter filter) const override;

    REFLECT(PolygonForm, (IColliderForm), points)
};

}  // namespace GameLogic
