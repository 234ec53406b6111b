/*
 * Forwards static calls to the installed system, so that game code needs no reference to it. Loads
 * pass through `Start`, which runs the call at once and turns an exception thrown on the way into
 * a failed task, so a caller meets errors in one place, when it awaits. Releases have no task to
 * carry an error, so theirs reach the caller directly.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/assets/AssetManagementSystem.h"

namespace Infrastructure {

/// The calls of the installed `AssetManagementSystem`, which has the rules. Each load takes an entry or a key.
/// While no system is installed, a load returns a failed task and a release throws.
class AssetLoader : public Corvantis::StaticWrapper<AssetManagementSystem> {
public:
    template <class T>
    static Task<const T*> LoadAssetAsync(const auto& source, CancellationToken token = {}) {
        // The lambda may capture by reference because `Start` calls it before returning.
        // `Instance()` has to stay inside it: evaluated outside, its exception would escape the
        // caller instead of failing the task.
        return Start<const T*>([&] { return Instance().template LoadAssetAsync<T>(source, token); });
    }

    static Task<const Engine::Asset*> PreloadAsync(const IAssetReferenceEntry& entry, CancellationToken token = {}) {
        return Start<const Engine::Asset*>([&] { return Instance().PreloadAsync(entry, token); });
    }

    template <class T>
    static Task<T*> LoadComponentAsync(const auto& source, CancellationToken token = {}) {
        return Start<T*>([&] { return Instance().template LoadComponentAsync<T>(source, token); });
    }

    template <class T>
    static Task<std::vector<const T*>> LoadAssetsAsync(const auto& label, CancellationToken token = {}) {
        return Start<std::vector<const T*>>([&] { return Instance().template LoadAssetsAsync<T>(label, token); });
    }

    template <class T>
    static Task<const T*> LoadResourceAsync(const auto& source, CancellationToken token = {}) {
        return Start<const T*>([&] { return Instance().template LoadResourceAsync<T>(source, token); });
    }

    // `std::nullopt` is passed on as it is and means the entry's own delay. The delay is always
    // handed over explicitly, so the default that counts for callers of this class is the one
    // written here.
    static void Release(const IAssetReferenceEntry& entry, std::optional<int> delayMs = 0) {
        Instance().Release(entry, delayMs);
    }
    static void Release(const std::string& key, int delayMs = 0) { Instance().Release(key, delayMs); }
    static void Release(const IResourceReferenceEntry& entry) { Instance().Release(entry); }
    static void ReleaseAssets(const AssetLabelReferenceEntry& entry) { Instance().ReleaseAssets(entry); }
    static void ReleaseAssets(const std::string& label) { Instance().ReleaseAssets(label); }
    static void ReleaseResource(const std::string& path) { Instance().ReleaseResource(path); }

private:
    // `Result` can't be deduced from the callable and is named by each caller, as the failed task
    // needs it too.
    template <class Result>
    static Task<Result> Start(const auto& load) {
        try {
            return load();
        } catch (...) {
            // Only what is thrown before a task exists arrives here. A failure inside a returned
            // task stays in that task.
            const TaskCompletionSource<Result> failure;
            failure.TrySetException(std::current_exception());
            return failure.GetTask();
        }
    }
};

}  // namespace Infrastructure
