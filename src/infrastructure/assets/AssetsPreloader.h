#pragma once

#include <span>
#include <vector>

#include "infrastructure/assets/AssetLease.h"

namespace Infrastructure {

/// Keeps a set of entries loaded, so that they are at hand when they are needed. It holds one usage of each, and gives
/// each back once, whether that load has finished, failed or is still under way. Failures are logged.
class AssetsPreloader {
public:
    AssetsPreloader() = default;
    AssetsPreloader(const AssetsPreloader&) = delete;
    AssetsPreloader& operator=(const AssetsPreloader&) = delete;
    ~AssetsPreloader() { Dispose(); }

    /// Gives back the last set and starts loading this one. What is in both stays loaded in between.
    /// An entry that is listed twice counts once.
    void Preload(std::span<const IAssetReferenceEntry* const> assets);

    /// Gives back the whole set.
    void TryRelease();
    /// Gives back one member; false when that very entry is none.
    bool TryRelease(const IAssetReferenceEntry& entry);

    void Dispose() { TryRelease(); }

private:
    struct Member {
        /// Only compared: the entry need not outlive the preloader.
        const IAssetReferenceEntry* identity;
        AssetLease lease;
    };

    std::vector<Member> _members;
};

}  // namespace Infrastructure
