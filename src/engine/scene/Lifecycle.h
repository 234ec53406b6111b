#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine::Internal {

/// Owns every scene, scene object and component, and makes each change to their structure or activity, so that the
/// rules for callbacks are in one place. For the engine only.
///
/// Any callback may change anything. So a change is first made whole, then the components that it touches are listed,
/// and each is brought in line with the state as it is when its turn comes. Memory stays until the frame ends.
class Lifecycle {
public:
    /// Where a transform hangs: below a parent, at the roots of a scene, or with neither as the root of a template.
    struct Anchor {
        Transform* parent = nullptr;
        Scene* scene = nullptr;
    };

    // Building. None of these wakes anything or sends a notice; `Activate` does that for the finished tree.

    static Scene& CreateScene(std::string name, int buildIndex);
    static SceneObject& CreateObject(std::string name, Anchor anchor, std::unique_ptr<Transform> transform);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    static void SetActiveSelf(SceneObject& object, bool active) { object._activeSelf = active; }
    /// Calls `OnAttached` throughout a tree, parents first.
    static void Settle(Transform& root);
    static void Activate(std::span<Transform* const> roots);

    // Changing.

    static Component& AddComponent(SceneObject& object, std::unique_ptr<Component> component);
    static void Move(Transform& transform, Anchor anchor, bool keepWorldPlacement);
    static void Reorder(Transform& transform, int index);
    [[nodiscard]] static int SiblingIndex(const Transform& transform);
    static void RefreshActivity(SceneObject& object);
    static void Refresh(Component& component);
    static void Notify(SceneObject& object, SceneObject::Notice notice, bool isRecursive);

    // Destroying.

    static void DestroyLater(Object& object);
    static void DestroyNow(Object& object);
    /// Also for a template.
    static void DestroyTree(SceneObject& root);
    static void DestroyScene(Scene& scene);

    // The frame.

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Destroys what waits for that, and frees the memory of all that is destroyed.
    static void FinishFrame();

private:
    struct State;

    template <class T>
    static T& Own(std::unique_ptr<T> object);
    static void Bury(Object& object);

    [[nodiscard]] static std::vector<Transform*>* SiblingsOf(const Transform& transform);
    static void Link(Transform& transform, Anchor anchor);
    static void Unlink(Transform& transform);
    static void AssignScene(SceneObject& object, Scene* scene);
    static void CheckMove(const Transform& transform, Anchor anchor);
    static void ReplaceTransform(SceneObject& object, Transform& replacement);

    static void UpdateActiveFlags(SceneObject& object, std::vector<Component*>& touched);
    static void SetRunning(Component& component, bool isRunning);
    static void CollectListeners(SceneObject& object, bool isRecursive, std::vector<Component*>& listeners);

    static void CheckDestroyable(Object& object);
    static void DestroyComponent(Component& component);
    static void Retire(Component& component);
    static bool RetireTree(SceneObject& object);
    static void BuryTree(SceneObject& object);
};

}  // namespace Engine::Internal
