/*
 * Turns requests for assets, labels and built-in resources into counted loads, with one usage
 * table for each of the three. A request gives its table a callback that starts the engine's load,
 * and the table runs it only when it needs a fresh one. `Hold` pairs the outcome of that load with
 * the release of its handle, so the table can end it without knowing the engine. Delayed releases
 * wait in a task scope and then go to the same table.
 */
#include "infrastructure/assets/AssetManagementSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "runtime/core/Log.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/tasks/Scheduler.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// A null asset becomes `std::nullopt`, the table's sign for nothing loaded, which a later joiner
// tries again. Otherwise the list has exactly one element, on which `AsOne` relies when it takes
// the front.
Task<std::optional<AssetList>> ToOutcome(Task<const Asset*> load) {
    const Asset* asset = co_await load;
    co_return asset ? std::optional(AssetList{asset}) : std::nullopt;
}

// A label's list is a value even when it is empty, so an empty result is not loaded again for
// joiners.
Task<std::optional<AssetList>> ToOutcome(Task<AssetList> load) {
    co_return co_await load;
}

template <class Result>
AssetLoad Hold(const AssetHandle<Result>& handle) {
    // The callback keeps its own copy of the handle, since the reference is good only during this
    // call.
    return {ToOutcome(handle.GetTask()), Subscription([handle] { handle.Release(); })};
}

}  // namespace

Task<const Asset*> AssetManagementSystem::PreloadAsync(const IAssetReferenceEntry& entry, CancellationToken token) {
    // Takes the checked overload for its log line and its null result; no usage is counted.
    if (entry.IsEmpty()) return LoadAssetAsync<Asset>(entry);
    return AsOne<Asset>(LoadAsset(entry.AssetReference(), entry.PreloadType(), std::move(token)));
}

void AssetManagementSystem::Release(const IAssetReferenceEntry& entry, std::optional<int> delayMs) {
    if (!delayMs) return Release(entry.AssetReference(), entry.ReleaseDelayMs());
    // The load is looked up now, not after the wait, so the release can't hit a newer load of the
    // key. The longer delay wins: 500 against an entry's 2000 waits 2000, and 3000 waits 3000.
    _delayedReleases.Run(
        WaitDelayAndReleaseAsync(_assets->Current(entry.AssetReference()), std::max(*delayMs, entry.ReleaseDelayMs())));
}

void AssetManagementSystem::Release(const std::string& key, int delayMs) {
    if (delayMs < 1) return _assets->Release(key);
    _delayedReleases.Run(WaitDelayAndReleaseAsync(_assets->Current(key), delayMs));
}

void AssetManagementSystem::ReleaseAll() {
    _assets->ReleaseAll();
    _labels->ReleaseAll();
}

// Tables close before the pending releases are dropped. The destructor comes here again after an
// explicit call and then finds the tables empty.
void AssetManagementSystem::Dispose() {
    for (const Table& table : {_assets, _labels, _resources}) table->Close();
    _delayedReleases.Clear();
}

bool AssetManagementSystem::IsValid(const std::string& key, std::string_view complaint) {
    if (key.empty()) Log::Error(complaint);
    return !key.empty();
}

void AssetManagementSystem::ReportMissingComponent(const std::type_info& type, const std::string& typeName) {
    const TypeInfo* registered = TypeRegistry::Find(type);
    Log::Error(
        fmt::format("Component reference invalid (missing type: {})", registered ? registered->fullName : typeName));
}

AssetManagementSystem::Loading AssetManagementSystem::LoadAsset(const std::string& key, AssetType type,
                                                                CancellationToken token) {
    // Key and type are captured by value because the table may run the callback after a wait, when
    // the caller's arguments are gone. The table knows the load by its key alone; the type matters
    // only to the request whose callback runs.
    return _assets->Load(key, [key, type] { return Hold(Assets::LoadAsync(key, type)); }, std::move(token));
}

AssetManagementSystem::Loading AssetManagementSystem::LoadLabel(const std::string& label, AssetType type,
                                                                CancellationToken token) {
    return _labels->Load(label, [label, type] { return Hold(Assets::LoadLabelAsync(label, type)); }, std::move(token));
}

AssetManagementSystem::Loading AssetManagementSystem::LoadResource(const std::string& path, AssetType type,
                                                                   CancellationToken token) {
    return _resources->Load(path, [path, type] { return Hold(Resources::LoadAsync(path, type)); }, std::move(token));
}

Task<> AssetManagementSystem::WaitDelayAndReleaseAsync(AssetUsageTable::LoadRef load, int delayMs) {
    // Copied before the wait, so that nothing after it reads `this`. The reference to the load is
    // weak and doesn't prolong the load.
    const Table assets = _assets;
    co_await Delay(delayMs);
    assets->Release(load);
}

}  // namespace Infrastructure
