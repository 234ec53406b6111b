#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Content.h"
#include "engine/scene/Transform.h"

/// The asset service: loads of `Content` that end in a later frame, never inside the call, and are counted until their
/// handles are released. A failure is the handle's error. Configs point straight at the assets that they name, so an
/// asset stays in memory when its count reaches zero; the counts show whether loads and releases are balanced.
namespace Engine::Assets {

/// Whether it is the key of an asset or a label.
[[nodiscard]] bool IsKeyValid(std::string_view key);
/// How many handles for that key or label, spelt as it was asked for, are not yet released.
[[nodiscard]] int ReferenceCount(std::string_view key);

[[nodiscard]] AssetHandle<const Asset*> LoadAsync(std::string key, AssetType type);
/// Passes over assets of other types. An unknown label gives none.
[[nodiscard]] AssetHandle<std::vector<const Asset*>> LoadLabelAsync(std::string label, AssetType type);

template <class T = Asset>
[[nodiscard]] AssetHandle<const T*> LoadAsync(std::string key) {
    return LoadAsync(std::move(key), AssetType::Of<T>()).Then([](const Asset* asset) {
        return dynamic_cast<const T*>(asset);
    });
}

template <class T = Asset>
[[nodiscard]] AssetHandle<std::vector<const T*>> LoadLabelAsync(std::string label) {
    return LoadLabelAsync(std::move(label), AssetType::Of<T>()).Then([](const std::vector<const Asset*>& assets) {
        std::vector<const T*> typed;
        for (const Asset* asset : assets) typed.push_back(dynamic_cast<const T*>(asset));
        return typed;
    });
}

/// Where a copy goes once its template has loaded; see `Placement`.
struct InstanceOptions {
    /// If it is destroyed meanwhile, the load fails.
    Handle<Transform> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Loads a template and copies it. Releasing the handle destroys the copy, or cancels the load.
[[nodiscard]] AssetHandle<Handle<SceneObject>> InstantiateAsync(std::string key, InstanceOptions options = {});
/// Releases the handle that made it; false for an object that `InstantiateAsync` did not make.
bool ReleaseInstance(const SceneObject& instance);

/// Lets a test decide when and how loads end: each asynchronous load of an asset, a label, a resource or a scene asks
/// the gate at once, and waits for the task that it gives.
void SetLoadGate(Delegate<Task<>(const std::string& key)> gate);
/// What every such load waits for: the next frame, and the gate.
Task<> WaitForTurn(std::string key);

}  // namespace Engine::Assets
