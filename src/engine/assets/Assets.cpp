/*
 * Runs asset loads as coroutines that first wait in `WaitForTurn` and then call `Content`.
 * `Counted` ties each load to a count for its key, which falls when the handle is released.
 * Instantiating builds on such a load: a second coroutine copies the template, and the handle it
 * returns owns both the load and the copy. The counts, instance handles and gate share one static
 * `ServiceState`.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>

#include "engine/assets/Template.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine::Assets {
namespace {

using InstanceHandle = AssetHandle<Handle<SceneObject>>;

struct ServiceState : Guarded {
    std::map<std::string, int, std::less<>> counts;
    std::vector<InstanceHandle> instances;
    Delegate<Task<>(const std::string&)> gate;
};

ServiceState& State() {
    return Static<ServiceState>();
}

template <class T>
AssetHandle<T> Counted(const std::string& key, Task<T> load) {
    // Counted at the call, not when the load ends, so a failed load counts too until its handle is
    // released.
    ++State().counts[key];
    return AssetHandle<T>(std::move(load), {State().Guard(), [key] { --State().counts[key]; }});
}

// The key is taken by value because the coroutine outlives the call that started it.
Task<const Asset*> LoadOne(std::string key, AssetType type) {
    co_await WaitForTurn(key);
    co_return Content::LoadShared(key, type).get();
}

Task<std::vector<const Asset*>> LoadMany(std::string label, AssetType type) {
    co_await WaitForTurn(label);
    std::vector<const Asset*> assets = Content::LoadLabel(label);
    // The filter comes after the load, so assets of other types under the label are loaded as
    // well.
    std::erase_if(assets, [type](const Asset* asset) { return !type.accepts(*asset); });
    co_return assets;
}

Task<Handle<SceneObject>> CopyWhenLoaded(AssetHandle<const Template*> load, InstanceOptions options) {
    const Template* loaded = co_await load.GetTask();
    // Releasing a handle does not stop its load, so a release during the wait is noticed only
    // here, before anything is copied.
    if (!load.IsValid()) throw OperationCancelledException();
    // A handle that is null yet differs from a default one had a parent that is now gone; a
    // default one means that no parent was asked for.
    if (!options.parent && options.parent != Handle<Transform>()) throw ObjectDisposedException("parent");
    co_return Instantiate(loaded->Root(), {options.parent, options.position, options.rotation});
}

bool HasMade(const InstanceHandle& handle, const SceneObject& instance) {
    // The order matters: `Status` throws on a released handle, and `Result` throws unless the load
    // has succeeded.
    return handle.IsValid() && handle.Status() == TaskStatus::Succeeded && handle.Result() == &instance;
}

}  // namespace

bool IsKeyValid(std::string_view key) {
    return Content::Contains(key) || Content::HasLabel(key);
}

int ReferenceCount(std::string_view key) {
    const auto found = State().counts.find(key);
    return found == State().counts.end() ? 0 : found->second;
}

AssetHandle<const Asset*> LoadAsync(std::string key, AssetType type) {
    return Counted(key, LoadOne(key, type));
}

AssetHandle<std::vector<const Asset*>> LoadLabelAsync(std::string label, AssetType type) {
    return Counted(label, LoadMany(label, type));
}

InstanceHandle InstantiateAsync(std::string key, InstanceOptions options) {
    const auto load = LoadAsync<Template>(std::move(key));
    const auto copy = CopyWhenLoaded(load, options);
    const InstanceHandle handle(copy, [load, copy] {
        // If the copy is still pending, this makes `CopyWhenLoaded` cancel; if it is made, the
        // next line destroys it.
        load.Release();
        if (copy.Status() == TaskStatus::Succeeded) Destroy(copy.Result());
    });
    // Released handles stay listed until the next instantiation clears them out here.
    std::erase_if(State().instances, [](const InstanceHandle& other) { return !other.IsValid(); });
    State().instances.push_back(handle);
    return handle;
}

bool ReleaseInstance(const SceneObject& instance) {
    const auto& instances = State().instances;
    const auto maker = std::ranges::find_if(instances, [&](const auto& handle) { return HasMade(handle, instance); });
    if (maker == instances.end()) return false;
    maker->Release();
    return true;
}

void SetLoadGate(Delegate<Task<>(const std::string& key)> gate) {
    State().gate = std::move(gate);
}

Task<> WaitForTurn(std::string key) {
    const Task<> permission = State().gate ? State().gate(key) : Task<>();
    // Awaited even if the gate's task is already done, so that no load ends inside the call that
    // began it.
    co_await NextFrame();
    co_await permission;
}

}  // namespace Engine::Assets
