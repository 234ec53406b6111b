#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A named node of a scene: a transform, and the components that give it meaning. It belongs to its parent, a root to
/// its scene. The nodes of a template are in no scene and never turn active.
class SceneObject final : public Object {
public:
    /// An active, empty object below `parent`, or a root of the active scene.
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Panel/Title".
    [[nodiscard]] std::string HierarchyPath() const;

    /// See `Layers`.
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all above it are active, in a scene.
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// The callbacks run inside the call: parents before children, `Awake` and `OnEnable` component by component.
    void SetActive(bool active);

    /// Null for a node of a template.
    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] Transform& GetTransform() const { return *_transform; }

    /// On an active object the component wakes inside the call. A kind of `Transform` takes the place of the present
    /// one, with its placement and children; handles to the old one turn false.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    /// The transform first, then in the order of adding. Copy it before calling what may add or destroy one.
    [[nodiscard]] std::span<Component* const> Components() const { return _components; }

    // `T` may be any base or interface. A search that finds nothing gives null.

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return static_cast<T*>(Search(&CastTo<T>, Reach::Self));
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return SearchAll<T>(Reach::Self);
    }
    /// Searches itself, then depth first, passing over the branches that are switched off unless told otherwise.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(&CastTo<T>, includeInactive ? Reach::AllBelow : Reach::ActiveBelow));
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
    }
    /// Searches itself, then upwards, active or not.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        return static_cast<T*>(Search(&CastTo<T>, Reach::Above));
    }

    using Notice = void (Component::*)();
    /// Sends a notice to the transform and to the components that have woken: `Notify(&Component::OnRectSizeChanged)`.
    void Notify(Notice notice);
    /// The same for this object and all below it.
    void NotifyRecursively(Notice notice);

private:
    friend class Transform;
    friend class Internal::Lifecycle;

    enum class Reach { Self, ActiveBelow, AllBelow, Above };
    using Cast = void* (*)(Component*);

    explicit SceneObject(std::string name);

    template <class T>
    static void* CastTo(Component* component) {
        return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(component));
    }

    /// Returns the first match, or with `all` collects every one.
    void* Search(Cast cast, Reach reach, std::vector<void*>* all = nullptr) const;

    template <class T>
    [[nodiscard]] std::vector<T*> SearchAll(Reach reach) const {
        std::vector<void*> found;
        Search(&CastTo<T>, reach, &found);
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (void* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }

    std::string _name;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    std::vector<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isDying = false;
};

}  // namespace Engine
