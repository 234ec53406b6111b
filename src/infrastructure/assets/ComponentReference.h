#pragma once

#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

namespace Infrastructure {

/// Loads or copies a template for the `T` on its root, straight through the engine's asset service: the caller
/// releases the handle. It yields an empty component when the template has none.
template <class T>
class ComponentReference {
public:
    using Operation = Engine::AssetHandle<Engine::Handle<T>>;

    explicit ComponentReference(std::string key) : _key(std::move(key)) {}

    /// Whether the asset is a template with a `T`.
    [[nodiscard]] static bool ValidateAsset(const Engine::Asset* asset) {
        const auto* source = dynamic_cast<const Engine::Template*>(asset);
        return source && source->GetComponent<T>();
    }

    [[nodiscard]] Operation LoadAssetAsync() const {
        return Engine::Assets::LoadAsync<Engine::Template>(_key).Then(
            [](const Engine::Template* source) { return SceneObjectReady(source->Root()); });
    }

    [[nodiscard]] Operation InstantiateAsync(Vec3 position, Quat rotation, Engine::Transform* parent = nullptr) const {
        return Engine::Assets::InstantiateAsync(_key, {parent, position, rotation}).Then(&SceneObjectReady);
    }

    /// The copy takes the template's placement: in the world with `instantiateInWorldSpace`, or else below `parent`.
    [[nodiscard]] Operation InstantiateAsync(Engine::Transform* parent = nullptr,
                                             bool instantiateInWorldSpace = false) const {
        if (!instantiateInWorldSpace) return Engine::Assets::InstantiateAsync(_key, {parent}).Then(&SceneObjectReady);

        return Engine::Assets::InstantiateAsync(_key).Then(
            [parent = Engine::Handle(parent)](Engine::Handle<Engine::SceneObject> copy) {
                copy->GetTransform().SetParent(parent);
                return SceneObjectReady(copy);
            });
    }

    /// Releases the handle, and with it the copy that it made.
    static void ReleaseInstance(const Operation& operation) { operation.Release(); }

private:
    static Engine::Handle<T> SceneObjectReady(Engine::Handle<Engine::SceneObject> object) {
        return object->GetComponent<T>();
    }

    std::string _key;
};

}  // namespace Infrastructure
