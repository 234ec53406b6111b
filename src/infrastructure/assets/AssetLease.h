#pragma once

#include <optional>

#include "infrastructure/assets/AssetLoader.h"

namespace Infrastructure {

/// One usage of one asset, which it gives back exactly once: when it is disposed, replaced or destroyed, and whether
/// the load has finished, failed or is still under way. In the last case the load ends cancelled, inside that call.
class AssetLease {
public:
    /// The asset stays loaded for at least `releaseDelayMs` after it is given back.
    explicit AssetLease(int releaseDelayMs = 0) : _releaseDelayMs(releaseDelayMs) {}
    AssetLease(AssetLease&& other) noexcept;
    AssetLease& operator=(AssetLease&& other) noexcept;
    ~AssetLease() { Dispose(); }

    /// Gives back what it holds, and loads the entry, which is read only inside the call.
    template <class T>
    Task<const T*> Load(const IAssetReferenceEntry& entry) {
        const Task<const T*> load = AssetLoader::LoadAssetAsync<T>(entry, Begin(entry));
        _usage->load = load;
        return load;
    }

    /// The same, as the entry's own kind of asset.
    Task<const Engine::Asset*> Preload(const IAssetReferenceEntry& entry);

    /// Whether it holds the asset that the entry names, in whatever state of loading.
    [[nodiscard]] bool Holds(const IAssetReferenceEntry& entry) const;

    void Dispose();

private:
    struct Usage {
        StoredReferenceEntry entry;
        CancellationTokenSource cancellation;
        TaskBase load;
    };

    [[nodiscard]] CancellationToken Begin(const IAssetReferenceEntry& entry);

    std::optional<Usage> _usage;
    int _releaseDelayMs;
};

}  // namespace Infrastructure
