#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "infrastructure/assets/AssetReferenceEntry.h"
#include "infrastructure/assets/AssetUsageTable.h"
#include "runtime/core/TypeName.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// Loads assets for as long as somebody uses them. Game code reaches it through `AssetLoader`.
///
/// **Match every load that succeeds or fails with one release of the same key**; a load that is cancelled, or whose
/// task is dropped, has given its usage back by itself. Until a failed load is released, later requests share its
/// failure. Keys are taken as they are spelled, and single assets, labels and built-in resources are counted apart.
class AssetManagementSystem {
public:
    AssetManagementSystem() = default;
    AssetManagementSystem(const AssetManagementSystem&) = delete;
    ~AssetManagementSystem() { Dispose(); }

    // An empty entry is logged, counts nothing and yields nothing. An asset of another type is a failure.

    template <class T>
    Task<const T*> LoadAssetAsync(const std::string& key, CancellationToken token = {}) {
        return AsOne<T>(LoadAsset(key, Engine::AssetType::Of<T>(), std::move(token)));
    }
    template <class T>
    Task<const T*> LoadAssetAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
        if (!IsValid(entry.AssetReference(), "Asset Reference invalid")) return TaskFromResult<const T*>(nullptr);
        return LoadAssetAsync<T>(entry.AssetReference(), std::move(token));
    }
    /// Loads the asset as the entry's own kind.
    Task<const Engine::Asset*> PreloadAsync(const IAssetReferenceEntry& entry, CancellationToken token = {});

    /// The `T` on a template's root. A template without one is logged, is released again and yields null.
    template <class T>
    Task<T*> LoadComponentAsync(const std::string& key, CancellationToken token = {}) {
        return ComponentOf<T>(LoadAssetAsync<Engine::Template>(key, std::move(token)), key, _assets);
    }
    template <class T>
    Task<T*> LoadComponentAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
        if (!IsValid(entry.AssetReference(), "Component reference invalid")) return TaskFromResult<T*>(nullptr);
        return LoadComponentAsync<T>(entry.AssetReference(), std::move(token));
    }

    /// Every `T` that carries the label.
    template <class T>
    Task<std::vector<const T*>> LoadAssetsAsync(const std::string& label, CancellationToken token = {}) {
        return AsList<T>(LoadLabel(label, Engine::AssetType::Of<T>(), std::move(token)));
    }
    template <class T>
    Task<std::vector<const T*>> LoadAssetsAsync(const AssetLabelReferenceEntry& entry, CancellationToken token = {}) {
        if (!IsValid(entry.assetLabelReference, "Label reference invalid"))
            return TaskFromResult(std::vector<const T*>());
        return LoadAssetsAsync<T>(entry.assetLabelReference, std::move(token));
    }

    /// A built-in resource. A path that leads nowhere yields null, and still has to be released.
    template <class T>
    Task<const T*> LoadResourceAsync(const std::string& path, CancellationToken token = {}) {
        return AsOne<T>(LoadResource(path, Engine::AssetType::Of<T>(), std::move(token)));
    }
    template <class T>
    Task<const T*> LoadResourceAsync(const IResourceReferenceEntry& entry, CancellationToken token = {}) {
        return LoadResourceAsync<T>(entry.path, std::move(token));
    }

    // These only join a load, which counts as a usage. For a key that is not in use they yield nothing, at once.

    template <class T>
    Task<const T*> FindUsedAssetByKeyAsync(const std::string& key, CancellationToken token = {}) {
        return AsOne<T>(_assets->FindUsed(key, std::move(token)));
    }
    template <class T>
    Task<std::vector<const T*>> FindUsedAssetsByKeyAsync(const std::string& label, CancellationToken token = {}) {
        return AsList<T>(_labels->FindUsed(label, std::move(token)));
    }
    template <class T>
    Task<const T*> FindUsedResourceByPathAsync(const std::string& path, CancellationToken token = {}) {
        return AsOne<T>(_resources->FindUsed(path, std::move(token)));
    }

    /// Gives the usage back after the longer of `delayMs` and the entry's own delay, in scaled time: even for 0, in a
    /// later frame. Only with no delay at all, `std::nullopt`, and none in the entry does it happen inside the call.
    void Release(const IAssetReferenceEntry& entry, std::optional<int> delayMs = 0);
    /// Here a delay of 0 releases inside the call.
    void Release(const std::string& key, int delayMs = 0);
    void Release(const IResourceReferenceEntry& entry) { ReleaseResource(entry.path); }
    void ReleaseAssets(const std::string& label) { _labels->Release(label); }
    void ReleaseAssets(const AssetLabelReferenceEntry& entry) { ReleaseAssets(entry.assetLabelReference); }
    void ReleaseResource(const std::string& path) { _resources->Release(path); }

    /// Releases all but the built-in resources, whoever uses them. Loads in flight end cancelled.
    void ReleaseAll();
    void ReleaseAllResources() { _resources->ReleaseAll(); }
    /// Releases everything. Later releases do nothing, and later loads fail.
    void Dispose();

    /// How many users a single asset has.
    [[nodiscard]] int Usages(const std::string& key) const { return _assets->Usages(key); }

private:
    using Loading = Task<std::optional<AssetList>>;
    using Table = std::shared_ptr<AssetUsageTable>;

    [[nodiscard]] static bool IsValid(const std::string& key, std::string_view complaint);
    static void ReportMissingComponent(const std::type_info& type, const std::string& typeName);

    template <class T>
    static const T* Cast(const Engine::Asset* asset) {
        const T* typed = dynamic_cast<const T*>(asset);
        if (!typed)
            throw InvalidCastException("[ " + asset->AssetKey() + " ] is not of type [ " + TypeName<T>() + " ].");
        return typed;
    }

    template <class T>
    static Task<const T*> AsOne(Loading loading) {
        const std::optional<AssetList> assets = co_await loading;
        co_return assets ? Cast<T>(assets->front()) : nullptr;
    }

    template <class T>
    static Task<std::vector<const T*>> AsList(Loading loading) {
        std::vector<const T*> typed;
        for (const Engine::Asset* asset : (co_await loading).value_or(AssetList())) typed.push_back(Cast<T>(asset));
        co_return typed;
    }

    template <class T>
    static Task<T*> ComponentOf(Task<const Engine::Template*> loading, std::string key, Table table) {
        const Engine::Template* source = co_await loading;
        if (T* component = Require(source, key).GetComponent<T>()) co_return component;
        ReportMissingComponent(typeid(T), TypeName<T>());
        table->Release(key);
        co_return nullptr;
    }

    Loading LoadAsset(const std::string& key, Engine::AssetType type, CancellationToken token);
    Loading LoadLabel(const std::string& label, Engine::AssetType type, CancellationToken token);
    Loading LoadResource(const std::string& path, Engine::AssetType type, CancellationToken token);

    /// A load that has been released all the same by then, by `ReleaseAll` say, is left alone, and so is a newer one.
    Task<> WaitDelayAndReleaseAsync(AssetUsageTable::LoadRef load, int delayMs);

    // Shared with the requests, which may outlive the system.
    Table _assets = std::make_shared<AssetUsageTable>(AssetUsageTable::Orphans::Cancel);
    Table _labels = std::make_shared<AssetUsageTable>(AssetUsageTable::Orphans::Cancel);
    Table _resources = std::make_shared<AssetUsageTable>(AssetUsageTable::Orphans::LoadAgain);
    TaskScope _delayedReleases;
};

}  // namespace Infrastructure
