#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "runtime/core/Math.h"

namespace Engine {

/// Where a scene object is, and its place in the hierarchy. World values are cached: a change marks the branch, and the
/// next read works them out. +y is up and +z forward; angles are in degrees.
class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] Transform* Parent() const { return _parent; }
    [[nodiscard]] Transform& Root();
    /// Makes it the last child of `parent`, in that one's scene; null makes it a root. Activity follows inside the
    /// call. Throws for a parent that is below it or destroyed, and between a template and a scene.
    /// Its present parent changes nothing, not even the order.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    /// True for itself too.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    /// Copy it before calling what may add, move or destroy a child.
    [[nodiscard]] std::span<Transform* const> Children() const { return _children; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *At(_children, index); }
    /// The descendant at a path of names, "Panel/Title"; null when there is none.
    [[nodiscard]] Transform* Find(std::string_view path) const;

    [[nodiscard]] int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    /// Every way to move it ends here, so a kind that derives its position from other state can keep that in step.
    virtual void SetLocalPosition(Vec3 position);
    [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    [[nodiscard]] Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    [[nodiscard]] Vec3 Position() const { return _parent ? Vec3(LocalToWorld()[3]) : _localPosition; }
    void SetPosition(Vec3 position);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Each in [0, 360); y is the yaw.
    [[nodiscard]] Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales down to here; exact unless a rotation lies below an uneven scale.
    [[nodiscard]] Vec3 WorldScale() const;

    [[nodiscard]] Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    [[nodiscard]] Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    [[nodiscard]] Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction, Vec3 up = {0, 1, 0});
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0}) { SetForward(point - Position(), up); }

    [[nodiscard]] const Mat4& LocalToWorld() const {
        if (_isWorldStale) UpdateWorld();
        return _localToWorld;
    }
    /// An axis whose scale is zero maps to zero, not to infinity.
    [[nodiscard]] Mat4 WorldToLocal() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from its last value whenever the world placement may have changed: a cheap key for caches.
    [[nodiscard]] uint32_t WorldVersion() const {
        if (_isWorldStale) UpdateWorld();
        return _worldVersion;
    }

protected:
    /// What it hangs from may have changed: it got another parent, it or its parent replaced a transform, or its tree
    /// was just loaded or copied (parents first). Comes before any component hears of it, on inactive objects and
    /// templates too. An anchored kind works out its local position here, and stores it with
    /// `Transform::SetLocalPosition`.
    virtual void OnAttached() {}

private:
    friend class Internal::Lifecycle;

    void MarkWorldStale();
    void UpdateWorld() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable uint32_t _worldVersion = 0;
    mutable bool _isWorldStale = true;  // if it is, so are all below it

    REFLECT(Transform, (Component), _localPosition, _localRotation, _localScale)
};

}  // namespace Engine
