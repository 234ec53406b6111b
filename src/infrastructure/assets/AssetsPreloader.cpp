/*
 * Swaps the held set for a new one by releasing first and then taking one lease per distinct
 * entry, compared by address.
 */
#include "infrastructure/assets/AssetsPreloader.h"

#include <algorithm>

namespace Infrastructure {

void AssetsPreloader::Preload(std::span<const IAssetReferenceEntry* const> assets) {
    TryRelease();
    for (const IAssetReferenceEntry* entry : assets) {
        if (std::ranges::count(_members, entry, &Member::identity) > 0) continue;
        AssetLease lease;
        Detach(lease.Preload(Require(entry, "entry")));
        _members.push_back({entry, std::move(lease)});
    }
}

void AssetsPreloader::TryRelease() {
    // The list is emptied before the leases are disposed, so a call back into the preloader meets
    // no half-released set.
    for (Member& member : std::exchange(_members, {})) member.lease.Dispose();
}

bool AssetsPreloader::TryRelease(const IAssetReferenceEntry& entry) {
    const auto found = std::ranges::find(_members, &entry, &Member::identity);
    if (found == _members.end()) return false;
    const AssetLease givenBack = std::move(found->lease);
    _members.erase(found);
    return true;
}

}  // namespace Infrastructure
