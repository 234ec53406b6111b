/*
 * Keeps at most one asset usage and gives it back when it is replaced or disposed. `Begin`
 * supplies the token that cancels the usage, and `Preload` also keeps the load, whose status
 * decides in `Dispose` whether to release.
 */
#include "infrastructure/assets/AssetLease.h"

#include <utility>

namespace Infrastructure {

// The exchange leaves `other` empty; a plain move of the optional would leave it engaged, with two
// leases ending one usage.
AssetLease::AssetLease(AssetLease&& other) noexcept
    : _usage(std::exchange(other._usage, std::nullopt)), _releaseDelayMs(other._releaseDelayMs) {}

AssetLease& AssetLease::operator=(AssetLease&& other) noexcept {
    // The old usage goes last: cancelling it runs whoever waits for it.
    AssetLease replaced(std::move(other));
    std::swap(_usage, replaced._usage);
    std::swap(_releaseDelayMs, replaced._releaseDelayMs);
    return *this;
}

CancellationToken AssetLease::Begin(const IAssetReferenceEntry& entry) {
    Dispose();
    _usage = Usage{.entry = StoredReferenceEntry(entry)};
    return _usage->cancellation.Token();
}

Task<const Engine::Asset*> AssetLease::Preload(const IAssetReferenceEntry& entry) {
    const Task<const Engine::Asset*> load = AssetLoader::PreloadAsync(entry, Begin(entry));
    _usage->load = load;
    return load;
}

bool AssetLease::Holds(const IAssetReferenceEntry& entry) const {
    return _usage && _usage->entry.AssetReference() == entry.AssetReference();
}

void AssetLease::Dispose() {
    // Emptied before cancelling, so that code run by the cancellation finds no usage to end twice.
    const std::optional<Usage> usage = std::exchange(_usage, std::nullopt);
    if (!usage || usage->entry.IsEmpty()) return;

    // A load that ends cancelled has given its usage back by itself.
    usage->cancellation.Cancel();
    // Read after `Cancel`, which may itself have ended the load.
    if (usage->load.Status() != TaskStatus::Cancelled && AssetLoader::IsInitialized()) {
        AssetLoader::Release(usage->entry, _releaseDelayMs);
    }
}

}  // namespace Infrastructure
