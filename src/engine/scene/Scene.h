#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"
#include "runtime/core/Event.h"

namespace Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    [[nodiscard]] const std::string& Name() const override { return _name; }
    /// Zero or more for a scene from the content folder; negative for one made at run time and for the kept objects.
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    /// Copy it before calling what may add, move or destroy a root.
    [[nodiscard]] std::span<Transform* const> Roots() const { return _roots; }

private:
    friend class Internal::Lifecycle;

    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    std::string _name;
    int _buildIndex;
    std::vector<Transform*> _roots;
    bool _isUnloading = false;
};

enum class LoadSceneMode {
    /// Unloads every other scene first, and becomes the active one.
    Single,
    Additive,
};

/// The loaded scenes. To load one from the content folder, see "engine/assets/SceneLoader.h".
namespace Scenes {

/// Where new objects go. When no scene is loaded, an empty one is made.
[[nodiscard]] Scene& Active();
void SetActive(Scene& scene);

/// In the order of loading, without the scene of the kept objects.
[[nodiscard]] std::vector<Scene*> All();
/// The first loaded scene of that name, or null.
[[nodiscard]] Scene* Find(std::string_view name);
[[nodiscard]] bool IsLoaded(std::string_view name);

/// Adds an empty scene.
Scene& Create(std::string name);
/// Adds a scene whose roots are copies of the children of `contents`. All are in place before the first one wakes.
Scene& Load(std::string name, int buildIndex, const SceneObject& contents, LoadSceneMode mode);

/// Destroys the scene and its objects inside the call. If it was the active one, the first that is left takes over.
void Unload(Scene& scene);
/// Unloads it in the next frame, whether or not the task is kept.
Task<> UnloadAsync(Handle<Scene> scene);
/// Unloads every scene, and then destroys the kept objects too.
void UnloadEverything();

/// Moves an object to the roots of a scene, keeping its world placement.
void MoveObject(SceneObject& object, Scene& scene);
/// Makes it a root that no unloading touches.
void KeepAcrossLoads(SceneObject& object);

/// Raised once its objects have woken.
[[nodiscard]] Event<Scene&>& Loaded();
/// Raised once its objects are destroyed.
[[nodiscard]] Event<Scene&>& Unloaded();

/// The roots of all scenes, those of the kept objects last.
[[nodiscard]] std::vector<Transform*> AllRoots();

/// Searches every scene, object by object: not for each frame.
template <class T>
[[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Transform* root : AllRoots()) {
        if (!includeInactive && !root->GetSceneObject().ActiveSelf()) continue;
        for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    }
    return found;
}

template <class T>
[[nodiscard]] T* FindComponent(bool includeInactive = false) {
    const std::vector<T*> found = FindComponents<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
}  // namespace Engine
