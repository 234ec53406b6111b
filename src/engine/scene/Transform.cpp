/*
 * Places objects relative to their parents and converts between local and world space. Setters for
 * world values turn them into local ones and store those; a changed local value marks the branch
 * stale, and `UpdateWorld` rebuilds a matrix when it is next read. Changes to the hierarchy itself
 * are handed to `Lifecycle`.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

using Internal::Lifecycle;

constexpr float NEGLIGIBLE = 1e-12f;

Vec3 Reciprocal(Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) scale[axis] = std::abs(scale[axis]) < NEGLIGIBLE ? 0 : 1 / scale[axis];
    return scale;
}

// Compares the squared length, so a vector counts as zero when it is shorter than about 1e-6.
bool IsNegligible(Vec3 vector) {
    return glm::dot(vector, vector) < NEGLIGIBLE;
}

}  // namespace

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    // Without a parent the anchor names the present scene, so the object becomes a root there.
    Lifecycle::Move(*this, {parent, parent ? nullptr : GetSceneObject().GetScene()}, keepWorldPlacement);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

// Takes one name per call and leaves the rest of the path to the child. Only the first child of
// that name is followed: with two called "Panel", a "Title" below the second is not found.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Transform::Name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

int Transform::SiblingIndex() const {
    return Lifecycle::SiblingIndex(*this);
}

void Transform::SetSiblingIndex(int index) {
    Lifecycle::Reorder(*this, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetLocalPosition(Vec3 position) {
    if (_localPosition == position) return;
    _localPosition = position;
    MarkWorldStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (_localRotation == rotation) return;
    // The conjugate serves as the inverse throughout, which holds only for a quaternion of unit
    // length.
    _localRotation = glm::normalize(rotation);
    MarkWorldStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    MarkWorldStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    // Takes the parent's rotation off from the left: under a parent with a yaw of 30, a world yaw
    // of 90 is stored as 60.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetForward(Vec3 direction, Vec3 up) {
    if (IsNegligible(direction)) return;
    const Vec3 forward = glm::normalize(direction);
    Vec3 right = glm::cross(up, forward);
    // Looking along `up` leaves the roll open, so any side will do.
    if (IsNegligible(right)) right = std::abs(forward.x) < 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    // `right` may be neither of unit length nor, when it was picked as a substitute, at a right
    // angle to `forward`. Only its plane with `forward` matters: `top` is made perpendicular to
    // both, and the first column is worked out anew from `top` and `forward`.
    const Vec3 top = glm::normalize(glm::cross(forward, right));
    SetRotation(glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward)));
}

Mat4 Transform::WorldToLocal() const {
    // Undoes scale, rotation and translation in the reverse order of `UpdateWorld`. Nothing is
    // cached here, so each call climbs to the root.
    const Mat4 inverse = glm::scale(Mat4(1), Reciprocal(_localScale)) * glm::mat4_cast(glm::conjugate(_localRotation)) *
                         glm::translate(Mat4(1), -_localPosition);
    return _parent ? inverse * _parent->WorldToLocal() : inverse;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return (glm::conjugate(_localRotation) * (inParent - _localPosition)) * Reciprocal(_localScale);
}

void Transform::MarkWorldStale() {
    // May stop at a stale node because all below it are stale already. `UpdateWorld` keeps that
    // true by refreshing the parent before its child turns fresh.
    if (std::exchange(_isWorldStale, true)) return;
    for (Transform* child : _children) child->MarkWorldStale();
}

void Transform::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _isWorldStale = false;
    // Counts rebuilds, not changes: several setters between two reads raise it once.
    ++_worldVersion;
}

}  // namespace Engine
