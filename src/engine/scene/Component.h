#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "runtime/reflection/Reflect.h"
#include "runtime/tasks/TaskScope.h"

namespace Engine {

namespace Internal {
class UpdateList;
}

/// A piece of behaviour or data on a scene object. Its callbacks come in this order:
///
///     Awake → OnEnable → Start → FixedUpdate, Update, LateUpdate … → OnDisable → OnDestroy
///
/// An exception in one is logged and stops nothing else. In the constructor it has no object yet, and in the destructor
/// none any more. To be authored or copied it needs a `REFLECT` list and a registration; a copy gets only those fields.
class Component : public Object {
public:
    ~Component() override;

    [[nodiscard]] SceneObject& GetSceneObject() const { return Require(_sceneObject, "scene object of a component"); }
    [[nodiscard]] Transform& GetTransform() const { return GetSceneObject().GetTransform(); }
    [[nodiscard]] const std::string& Name() const override { return GetSceneObject().Name(); }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// `OnEnable` or `OnDisable` runs inside the call if the object is active.
    void SetEnabled(bool enabled);
    /// True from the start of `OnEnable` to the start of `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }

    // Short for the same calls on its scene object.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return GetSceneObject().GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return GetSceneObject().GetComponents<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return GetSceneObject().GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return GetSceneObject().GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        return GetSceneObject().GetComponentInParent<T>();
    }

    /// Owns tasks until the component is destroyed: `Tasks().Run(FadeOut())`. They go on while it is inactive.
    [[nodiscard]] TaskScope& Tasks();
    /// Cancelled when the component is destroyed.
    [[nodiscard]] CancellationToken DestroyToken();

    /// Takes the first step at once, then one a frame after the updates, until the routine ends or is stopped, the
    /// object turns inactive or the component is destroyed. Throws on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    // Notices, sent with `SceneObject::Notify`: they reach a component that has woken, even while it is inactive.

    /// Before and after this object, or one above it, gets another parent.
    virtual void OnTransformParentChanging() {}
    virtual void OnTransformParentChanged() {}
    /// A direct child came, went or changed its place in the order.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectSizeChanged() {}
    virtual void OnCanvasGroupChanged() {}

    /// Runs once on a template, never on its copies, when all its fields are read: the place to fill in references that
    /// go without saying and to add companion components. An exception refuses the file.
    virtual void OnContentLoaded() {}

protected:
    Component();

    /// Runs once, when the object first turns active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Runs once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Runs only if `Awake` has. Handles to all that is being destroyed along with it still work.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Internal::Lifecycle;
    friend class Internal::UpdateList;

    struct OwnedWork;

    enum UpdateKind : uint8_t { FIXED_UPDATE, UPDATE, LATE_UPDATE, UPDATE_KINDS };
    static constexpr int NOT_LISTED = -1;

    // Override these freely. They are private because the defaults must never be called from an override: each takes
    // the component off that update's list for good, which is why a component without updates costs nothing per frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    OwnedWork& Work();
    void EndOwnedWork();

    SceneObject* _sceneObject = nullptr;
    std::unique_ptr<OwnedWork> _ownedWork;
    std::array<int, UPDATE_KINDS> _updateSlots{NOT_LISTED, NOT_LISTED, NOT_LISTED};
    std::array<bool, UPDATE_KINDS> _wantsUpdate{true, true, true};
    bool _enabled = true;
    bool _hasWoken = false;
    bool _hasStarted = false;
    bool _isRunning = false;
    bool _isDying = false;
    bool _hasRoutines = false;

    REFLECT(Component, (), _enabled)
};

}  // namespace Engine
