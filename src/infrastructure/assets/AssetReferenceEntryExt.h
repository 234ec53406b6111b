#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/assets/SetLoad.h"

namespace Infrastructure {
namespace Internal {

/// From a range of entries, or of pointers to them.
[[nodiscard]] EntryList ListEntries(const std::ranges::range auto& entries) {
    EntryList list;
    for (const auto& entry : entries) {
        if constexpr (std::derived_from<std::remove_cvref_t<decltype(entry)>, IAssetReferenceEntry>) {
            list.push_back(&entry);
        } else {
            list.push_back(std::to_address(entry));
        }
    }
    return list;
}

template <class Result>
Task<bool> Collect(Task<Result> load, std::shared_ptr<std::vector<Result>> results) {
    const Result result = co_await load;
    results->push_back(result);
    co_return result != nullptr;
}

template <class Result>
Task<std::vector<Result>> LoadAll(EntryList entries,
                                  Task<Result> (*load)(const IAssetReferenceEntry&, CancellationToken),
                                  CancellationToken token) {
    const auto results = std::make_shared<std::vector<Result>>();
    const auto loadMember = [results, load](const IAssetReferenceEntry& entry, CancellationToken memberToken) {
        return Collect(load(entry, std::move(memberToken)), results);
    };
    co_await LoadSet(std::move(entries), loadMember, std::move(token));
    co_return std::move(*results);
}

}  // namespace Internal

/// Loads and releases through reference entries, by the rules of `AssetManagementSystem`. A preload is a load like any
/// other: release it. Entries are read only inside the call.
namespace AssetReferenceEntryExt {

/// True for null too.
[[nodiscard]] inline bool IsEmpty(const IAssetReferenceEntry* entry) {
    return !entry || entry->IsEmpty();
}

template <class T>
Task<const T*> LoadAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
    return AssetLoader::LoadAssetAsync<T>(entry, std::move(token));
}
template <class T>
Task<const T*> LoadAsync(const AssetReferenceEntry<T>& entry, CancellationToken token = {}) {
    return AssetLoader::LoadAssetAsync<T>(entry, std::move(token));
}

template <class T>
Task<T*> LoadComponentAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
    return AssetLoader::LoadComponentAsync<T>(entry, std::move(token));
}
template <class T>
Task<T*> LoadAsync(const ComponentReferenceEntry<>& entry, CancellationToken token = {}) {
    return LoadComponentAsync<T>(entry, std::move(token));
}
template <class T>
Task<T*> LoadAsync(const ComponentReferenceEntry<T>& entry, CancellationToken token = {}) {
    return LoadComponentAsync<T>(entry, std::move(token));
}

// A set is a range of entries, or of pointers to them. Its results come in the order in which they arrived.
// A set that is cancelled leaves nothing behind; one that fails keeps every usage, so release it all the same.

template <class T>
Task<std::vector<const T*>> LoadAssetsAsync(const std::ranges::range auto& entries, CancellationToken token = {}) {
    return Internal::LoadAll<const T*>(Internal::ListEntries(entries), &LoadAsync<T>, std::move(token));
}
template <class T>
Task<std::vector<T*>> LoadComponentsAsync(const std::ranges::range auto& entries, CancellationToken token = {}) {
    return Internal::LoadAll<T*>(Internal::ListEntries(entries), &LoadComponentAsync<T>, std::move(token));
}

inline Task<const Engine::Asset*> PreloadAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
    return AssetLoader::PreloadAsync(entry, std::move(token));
}
Task<AssetList> PreloadAsync(const std::ranges::range auto& entries, CancellationToken token = {}) {
    return Internal::LoadAll<const Engine::Asset*>(Internal::ListEntries(entries), &AssetLoader::PreloadAsync,
                                                   std::move(token));
}

/// Starts `PreloadAsync` of an entry or a set and lets it run. A failure is only logged.
void Preload(const auto& entries, CancellationToken token = {}) {
    Detach(PreloadAsync(entries, std::move(token)));
}
template <class T>
void Preload(const AssetLabelReferenceEntry& label) {
    Detach(AssetLoader::LoadAssetsAsync<T>(label));
}

inline void Release(const IAssetReferenceEntry& entry, std::optional<int> delayMs = 0) {
    AssetLoader::Release(entry, delayMs);
}
void Release(const std::ranges::range auto& entries) {
    for (const IAssetReferenceEntry* entry : Internal::ListEntries(entries)) Release(Require(entry, "entry"));
}
inline void Release(const AssetLabelReferenceEntry& label) {
    AssetLoader::ReleaseAssets(label);
}

/// Does nothing for an entry that is null or empty.
inline void TryRelease(const IAssetReferenceEntry* entry, std::optional<int> delayMs = 0) {
    if (!IsEmpty(entry)) Release(*entry, delayMs);
}

}  // namespace AssetReferenceEntryExt

/// The same for built-in resources.
namespace ResourceReferenceEntryExt {

template <class T>
Task<const T*> LoadAsync(const IResourceReferenceEntry& entry, CancellationToken token = {}) {
    return AssetLoader::LoadResourceAsync<T>(entry, std::move(token));
}
template <class T>
Task<const T*> LoadAsync(const ResourceReferenceEntry<T>& entry, CancellationToken token = {}) {
    return AssetLoader::LoadResourceAsync<T>(entry, std::move(token));
}

template <class T>
Task<const T*> PreloadAsync(const ResourceReferenceEntry<T>& entry, CancellationToken token = {}) {
    return LoadAsync(entry, std::move(token));
}
template <class T>
void Preload(const ResourceReferenceEntry<T>& entry, CancellationToken token = {}) {
    Detach(PreloadAsync(entry, std::move(token)));
}

inline void Release(const IResourceReferenceEntry& entry) {
    AssetLoader::Release(entry);
}

}  // namespace ResourceReferenceEntryExt
}  // namespace Infrastructure
