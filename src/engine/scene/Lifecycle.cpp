/*
 * Owns scenes, objects and components by instance id and takes them from creation to release.
 * Activity changes in two passes: flags are updated through the whole tree, then each touched
 * component is refreshed, so callbacks find the flags settled. Destruction has three stages:
 * Retire runs the last callbacks, Bury ends the handles, and FinishFrame frees the memory.
 * Callbacks may change the tree at nearly any point, so loops around them use copied lists and the
 * code after them checks again what still holds.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <map>

#include "engine/scene/UpdateList.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine::Internal {
namespace {

// A copy to walk while callbacks change the live list. Its pointers outlast a destruction in the
// meantime, because buried objects keep their memory until FinishFrame.
template <class T>
std::vector<T*> Snapshot(std::span<T* const> items) {
    return {items.begin(), items.end()};
}

// A root has no parent to tell, and an earlier callback may have destroyed the parent.
void NotifyChildrenChanged(Transform* parent) {
    if (parent && parent->Exists()) parent->GetSceneObject().Notify(&Component::OnTransformChildrenChanged);
}

/// An axis that the parent has flattened cannot be undone, and keeps its scale.
Vec3 LocalScaleFor(Vec3 worldScale, Vec3 parentScale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 below a parent scale of 2 becomes 3.
        if (parentScale[axis] != 0) fallback[axis] = worldScale[axis] / parentScale[axis];
    }
    return fallback;
}

}  // namespace

// The map owns the objects, and the lists beside it refer to them by id, handle or update slot.
struct Lifecycle::State {
    /// By instance id. The latest is freed first, so that a component goes before its object.
    std::map<uint64_t, std::unique_ptr<Object>, std::greater<>> objects;
    // Expired objects that still wait for their memory to be freed.
    std::vector<uint64_t> buried;
    // Handles, so that an object destroyed before its turn reads as null instead of dangling.
    std::vector<Handle<Object>> doomed;
    // A component that is enabled, disabled and enabled again before its start is in here twice.
    // RunStarts skips the second entry.
    std::vector<Handle<Component>> starting;
    // Indexed by UpdateKind, so the lists must stand in the order of that enum.
    std::array<UpdateList, Component::UPDATE_KINDS> updates{
        UpdateList(Component::FIXED_UPDATE, &Component::FixedUpdate),
        UpdateList(Component::UPDATE, &Component::Update),
        UpdateList(Component::LATE_UPDATE, &Component::LateUpdate),
    };

    /// Runs no callbacks: what they would touch may be gone already.
    ~State() {
        // All handles end before the first destructor runs, so no destructor can reach a freed
        // object through one.
        for (const auto& [id, object] : objects) object->Expire();
        while (!objects.empty()) Free(objects.begin()->first);
    }

    /// The object leaves the map before its destructor runs, which may come back here.
    void Free(uint64_t id) { const auto node = objects.extract(id); }
};

template <class T>
T& Lifecycle::Own(std::unique_ptr<T> object) {
    // Taken before the move, which leaves the pointer empty but the object where it is.
    T& owned = Require(object);
    Static<State>().objects.emplace(owned.InstanceId(), std::move(object));
    return owned;
}

// Handles turn null at once, but the memory stays, since a method of this very object may still be
// on the call stack.
void Lifecycle::Bury(Object& object) {
    object.Expire();
    Static<State>().buried.push_back(object.InstanceId());
}

Scene& Lifecycle::CreateScene(std::string name, int buildIndex) {
    return Own(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex)));
}

// Wakes nothing: the caller activates the object once it is complete. The transform is attached
// first and so leads the component list, a place that ReplaceTransform relies on.
SceneObject& Lifecycle::CreateObject(std::string name, Anchor anchor, std::unique_ptr<Transform> transform) {
    if (anchor.parent && !anchor.parent->Exists()) throw ObjectDisposedException(anchor.parent->Name());
    SceneObject& object = Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object._transform = &static_cast<Transform&>(Attach(object, std::move(transform)));
    Link(*object._transform, anchor);
    return object;
}

Component& Lifecycle::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& attached = Own(std::move(component));
    attached._sceneObject = &object;
    object._components.push_back(&attached);
    return attached;
}

// Goes from the top down over copied lists, so a change to the children inside OnAttached does not
// upset the loop.
void Lifecycle::Settle(Transform& root) {
    root.MarkWorldStale();
    root.OnAttached();
    for (Transform* child : Snapshot(root.Children())) Settle(*child);
}

// Flags are set below all roots before the first callback, so an Awake in one tree finds the
// others active too. The parents are noted beforehand because a callback may move a root away. A
// parent of two roots is told twice.
void Lifecycle::Activate(std::span<Transform* const> roots) {
    std::vector<Transform*> parents;
    std::vector<Component*> touched;
    for (const Transform* root : roots) {
        if (root->_parent) parents.push_back(root->_parent);
        UpdateActiveFlags(root->GetSceneObject(), touched);
    }
    for (Component* component : touched) Refresh(*component);
    for (Transform* parent : parents) NotifyChildrenChanged(parent);
}

Component& Lifecycle::AddComponent(SceneObject& object, std::unique_ptr<Component> component) {
    if (object._isDying || !object.Exists()) throw ObjectDisposedException(object.Name());
    Component& added = Attach(object, std::move(component));
    // A new transform takes its place before Refresh, so its own Awake already finds it as the
    // object's transform.
    if (auto* transform = dynamic_cast<Transform*>(&added)) ReplaceTransform(object, *transform);
    Refresh(added);
    return added;
}

// Puts the replacement exactly where the old transform was: same sibling position, parent,
// children and local placement. Must directly follow Attach, as it expects the replacement at the
// end of the component list.
void Lifecycle::ReplaceTransform(SceneObject& object, Transform& replacement) {
    Transform& old = *object._transform;
    // Needs the old parent to find the list, so it comes before the parent is taken away.
    if (auto* siblings = SiblingsOf(old)) std::ranges::replace(*siblings, &old, &replacement);
    replacement._parent = std::exchange(old._parent, nullptr);
    replacement._children = std::exchange(old._children, {});
    for (Transform* child : replacement._children) {
        child->_parent = &replacement;
        child->MarkWorldStale();
    }
    replacement._worldVersion = old._worldVersion;
    object._transform = &replacement;
    // Attach has appended the replacement. It leaves the end and overwrites the old transform in
    // front: old, other, new becomes new, other.
    object._components.pop_back();
    object._components.front() = &replacement;

    replacement.SetLocalRotation(old._localRotation);
    replacement.SetLocalScale(old._localScale);
    replacement.SetLocalPosition(old._localPosition);
    Settle(replacement);
    // The old transform's last callbacks run when the object already has the new one.
    Retire(old);
    Bury(old);
}

// The live list that holds this transform: the parent's children or the scene's roots. Null for
// the root of a template, which has neither.
std::vector<Transform*>* Lifecycle::SiblingsOf(const Transform& transform) {
    if (transform._parent) return &transform._parent->_children;
    Scene* scene = transform.GetSceneObject()._scene;
    return scene ? &scene->_roots : nullptr;
}

void Lifecycle::Link(Transform& transform, Anchor anchor) {
    transform._parent = anchor.parent;
    // With a parent, its scene counts and the anchor's own is ignored. Parent and scene must both
    // be set before SiblingsOf can find the new list.
    AssignScene(transform.GetSceneObject(), anchor.parent ? anchor.parent->GetSceneObject()._scene : anchor.scene);
    if (auto* siblings = SiblingsOf(transform)) siblings->push_back(&transform);
    transform.MarkWorldStale();
}

// Leaves the scene as it is, so until the next Link the object names a scene whose root list does
// not hold it.
void Lifecycle::Unlink(Transform& transform) {
    if (auto* siblings = SiblingsOf(transform)) std::erase(*siblings, &transform);
    transform._parent = nullptr;
}

void Lifecycle::AssignScene(SceneObject& object, Scene* scene) {
    // A tree shares one scene, so if the top already has it, all below do too.
    if (object._scene == scene) return;
    object._scene = scene;
    for (const Transform* child : object._transform->_children) AssignScene(child->GetSceneObject(), scene);
}

void Lifecycle::CheckMove(const Transform& transform, Anchor anchor) {
    const Object* target = anchor.parent ? static_cast<const Object*>(anchor.parent) : anchor.scene;
    if (target && !target->Exists()) throw ObjectDisposedException(target->Name());
    if (anchor.parent && anchor.parent->IsChildOf(transform)) {
        throw InvalidOperationException("Object [ " + transform.Name() + " ] cannot be put below itself.");
    }
    // Asks only whether the target has a scene, not which, so a move between two scenes passes.
    const bool staysInScene = anchor.parent ? anchor.parent->GetSceneObject()._scene : anchor.scene;
    if (!transform.GetSceneObject()._scene || !staysInScene) {
        throw InvalidOperationException("Object [ " + transform.Name() + " ] cannot move into or out of a template.");
    }
}

void Lifecycle::Move(Transform& transform, Anchor anchor, bool keepWorldPlacement) {
    SceneObject& object = transform.GetSceneObject();
    // For a root the parents are both null, so the scene decides whether anything changes.
    const bool isInPlace = anchor.parent == transform._parent && (anchor.parent || anchor.scene == object._scene);
    if (isInPlace || object._isDying || !transform.Exists()) return;

    CheckMove(transform, anchor);
    object.NotifyRecursively(&Component::OnTransformParentChanging);
    if (object._isDying || !transform.Exists()) return;
    // The notice ran callbacks, which may have destroyed the target or put it below this object,
    // so the first check no longer counts.
    CheckMove(transform, anchor);

    Transform* oldParent = transform._parent;
    // World values depend on the old parent and must be read before the unlinking. The old parent
    // itself is read after the notice, which may have moved the object.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    Unlink(transform);
    Link(transform, anchor);
    if (keepWorldPlacement) {
        const Vec3 parentScale = anchor.parent ? anchor.parent->WorldScale() : Vec3(1);
        transform.SetLocalScale(LocalScaleFor(scale, parentScale, transform._localScale));
        transform.SetPositionAndRotation(position, rotation);
    }
    transform.OnAttached();

    // The new parent may differ in activity, so OnEnable or OnDisable can run here, before the
    // notices of the finished move.
    RefreshActivity(object);
    object.NotifyRecursively(&Component::OnTransformParentChanged);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(anchor.parent);
}

int Lifecycle::SiblingIndex(const Transform& transform) {
    const auto* siblings = SiblingsOf(transform);
    return siblings ? static_cast<int>(std::ranges::find(*siblings, &transform) - siblings->begin()) : 0;
}

void Lifecycle::Reorder(Transform& transform, int index) {
    auto* siblings = SiblingsOf(transform);
    if (!siblings || !transform.Exists()) return;
    const int from = SiblingIndex(transform);
    // The index counts in the finished list. Moving the first of four to 2 leaves three, and
    // inserting at 2 makes it third. An index of -1 becomes 0, and 99 becomes 3.
    const int to = std::clamp(index, 0, CountOf(*siblings) - 1);
    if (from == to) return;
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, &transform);
    NotifyChildrenChanged(transform._parent);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    std::vector<Component*> touched;
    UpdateActiveFlags(object, touched);
    for (Component* component : touched) Refresh(*component);
}

// Appends an object's components before those of its children, so callbacks later run from the top
// down.
void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& touched) {
    const Transform* parent = object._transform->_parent;
    // A root is active only in a scene that is not unloading. A template has no scene, so its
    // components never wake.
    const bool isAboveActive =
        parent ? parent->GetSceneObject()._activeInHierarchy : object._scene && !object._scene->_isUnloading;
    const bool isActive = isAboveActive && object._activeSelf && !object._isDying;
    // The children depend on this flag, so if it stays the same, nothing below changes either.
    if (isActive == object._activeInHierarchy) return;

    // Set before the descent, because the children read it from their parent.
    object._activeInHierarchy = isActive;
    touched.insert(touched.end(), object._components.begin(), object._components.end());
    for (const Transform* child : object._transform->_children) UpdateActiveFlags(child->GetSceneObject(), touched);
}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.GetSceneObject();
    if (object._activeInHierarchy && !component._isDying && !component._hasWoken) {
        // Set before the call, so that a refresh from within Awake does not run it again.
        component._hasWoken = true;
        CallGuarded(component, &Component::Awake);
    }
    // Reads the flags anew, since Awake may have disabled the component, deactivated the object or
    // destroyed either.
    SetRunning(component, object._activeInHierarchy && !component._isDying && component._enabled);
    // Disabling only the component lets its routines go on. They end when the object turns
    // inactive.
    if (!object._activeInHierarchy) component.StopAllRoutines();
}

void Lifecycle::SetRunning(Component& component, bool isRunning) {
    if (component._isRunning == isRunning) return;
    // The flag and the lists change before the callback, so an OnEnable that disables its own
    // component gets a complete nested OnDisable, and nothing is left to do afterwards.
    component._isRunning = isRunning;

    State& state = Static<State>();
    if (!isRunning) {
        for (UpdateList& list : state.updates) list.Remove(component);
    } else if (component._hasStarted) {
        // A component that has started rejoins the updates at once. Otherwise it waits in the
        // starting list, so that no update comes before Start.
        for (UpdateList& list : state.updates) list.Add(component);
    } else {
        state.starting.emplace_back(component);
    }
    CallGuarded(component, isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Notify(SceneObject& object, SceneObject::Notice notice, bool isRecursive) {
    std::vector<Component*> listeners;
    CollectListeners(object, isRecursive, listeners);
    for (Component* listener : listeners) {
        // An earlier listener may have destroyed this one since the list was made.
        if (!listener->_isDying) CallGuarded(*listener, notice);
    }
}

void Lifecycle::CollectListeners(SceneObject& object, bool isRecursive, std::vector<Component*>& listeners) {
    for (Component* component : object._components) {
        // The object's own transform is told even before it has woken, which other components are
        // not.
        if (component->_hasWoken || component == object._transform) listeners.push_back(component);
    }
    if (!isRecursive) return;
    for (const Transform* child : object._transform->_children) {
        CollectListeners(child->GetSceneObject(), true, listeners);
    }
}

void Lifecycle::CheckDestroyable(Object& object) {
    const auto* component = dynamic_cast<Component*>(&object);
    const auto* owner = component ? &component->GetSceneObject() : dynamic_cast<SceneObject*>(&object);
    if (!owner) throw InvalidOperationException("Scene [ " + object.Name() + " ] can be unloaded, not destroyed.");
    if (!owner->_scene) throw InvalidOperationException("Object [ " + object.Name() + " ] is part of a template.");
    // For a scene object the component is null and never equals the transform.
    if (component == owner->_transform) {
        throw InvalidOperationException("The transform of [ " + object.Name() + " ] goes only with its object.");
    }
}

void Lifecycle::DestroyLater(Object& object) {
    // Checked now, so that the exception reaches the caller and not the end of the frame.
    CheckDestroyable(object);
    Static<State>().doomed.emplace_back(object);
}

void Lifecycle::DestroyNow(Object& object) {
    CheckDestroyable(object);
    if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    } else {
        // The check has ruled out scenes, so what is not a component must be a scene object.
        DestroyTree(static_cast<SceneObject&>(object));
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component._isDying) return;
    // Runs before the removal, so the last callbacks still find the component on its object. If
    // one of them destroys it again, the dying flag ends that call.
    Retire(component);
    if (!component.Exists()) return;  // its callbacks destroyed the whole object
    std::erase(component.GetSceneObject()._components, &component);
    Bury(component);
}

void Lifecycle::DestroyTree(SceneObject& root) {
    if (root._isDying) return;
    // Marked first, so that the refresh turns the whole tree inactive and each OnDisable has run
    // before the first OnDestroy.
    root._isDying = true;
    RefreshActivity(root);
    while (RetireTree(root)) {
    }
    if (!root.Exists()) return;  // its callbacks destroyed an ancestor

    Transform* parent = root._transform->_parent;
    Unlink(*root._transform);
    // Burying waits until the whole tree is retired, which keeps handles within it working during
    // OnDestroy.
    BuryTree(root);
    NotifyChildrenChanged(parent);
}

void Lifecycle::DestroyScene(Scene& scene) {
    // Makes each root count as inactive, so the whole scene is disabled before anything in it is
    // retired.
    scene._isUnloading = true;
    std::vector<Component*> touched;
    for (const Transform* root : scene._roots) UpdateActiveFlags(root->GetSceneObject(), touched);
    for (Component* component : touched) Refresh(*component);

    for (bool hasRetired = true; hasRetired;) {
        hasRetired = false;
        for (const Transform* root : Snapshot(scene.Roots())) {
            // A callback may have moved this root to another scene, which spares it. New roots are
            // caught by the next round.
            if (root->GetSceneObject()._scene == &scene) hasRetired |= RetireTree(root->GetSceneObject());
        }
    }
    for (const Transform* root : std::exchange(scene._roots, {})) BuryTree(root->GetSceneObject());
    Bury(scene);
}

void Lifecycle::Retire(Component& component) {
    // Comes first, because Refresh neither wakes nor enables a dying component, whatever the
    // callbacks do.
    component._isDying = true;
    SetRunning(component, false);
    if (component._hasWoken) CallGuarded(component, &Component::OnDestroy);
    // Comes after OnDestroy, which may still use tasks and routines. An exception in here is
    // logged and the teardown goes on.
    Log::Catching([&component] { component.EndOwnedWork(); }, component.Name());
}

/// Callbacks may take a child out of the tree before its turn, which saves it, or bring in new ones: so the caller
/// repeats this until it finds nothing left to retire.
bool Lifecycle::RetireTree(SceneObject& object) {
    bool hasRetired = false;
    object._isDying = true;
    for (Component* component : Snapshot(object.Components())) {
        // Those of earlier rounds are skipped, so the result is true only if this round retired
        // something new.
        if (component->_isDying) continue;
        Retire(*component);
        hasRetired = true;
    }
    for (const Transform* child : Snapshot(object._transform->Children())) {
        if (child->_parent == object._transform) hasRetired |= RetireTree(child->GetSceneObject());
    }
    return hasRetired;
}

// The order of burying does not matter, as FinishFrame sorts the ids.
void Lifecycle::BuryTree(SceneObject& object) {
    for (const Transform* child : object._transform->_children) BuryTree(child->GetSceneObject());
    for (Component* component : object._components) Bury(*component);
    Bury(object);
}

void Lifecycle::RunStarts() {
    State& state = Static<State>();
    // By index: a start may enable more components.
    for (size_t i = 0; i < state.starting.size(); ++i) {
        Component* component = state.starting[i];
        // The handle is null if the component was destroyed while waiting. One that was disabled
        // is dropped too, and enabling it lists it again.
        if (!component || !component->_isRunning || component->_hasStarted) continue;
        // Flag and lists come before the callback: a Start that disables its component takes it
        // off the lists, and enabling it again adds it there directly.
        component->_hasStarted = true;
        for (UpdateList& list : state.updates) list.Add(*component);
        CallGuarded(*component, &Component::Start);
    }
    state.starting.clear();
}

void Lifecycle::RunFixedUpdates() {
    // Here and in the two methods below, starts go first for components enabled since the last
    // run.
    RunStarts();
    Static<State>().updates[Component::FIXED_UPDATE].Run();
}

void Lifecycle::RunUpdates() {
    RunStarts();
    Static<State>().updates[Component::UPDATE].Run();
}

void Lifecycle::RunLateUpdates() {
    RunStarts();
    Static<State>().updates[Component::LATE_UPDATE].Run();
}

void Lifecycle::FinishFrame() {
    State& state = Static<State>();
    // Both callbacks and destructors may destroy more.
    while (!state.doomed.empty() || !state.buried.empty()) {
        // By index, because the callbacks may doom more objects and so move the list in memory.
        for (size_t i = 0; i < state.doomed.size(); ++i) DestroyImmediate(state.doomed[i]);
        state.doomed.clear();

        // Destructors may bury more, which goes into a fresh list for the next round.
        auto buried = std::exchange(state.buried, {});
        // Greatest id first, the same order as in the map.
        std::ranges::sort(buried, std::greater());
        for (const uint64_t id : buried) state.Free(id);
    }
}

}  // namespace Engine::Internal
