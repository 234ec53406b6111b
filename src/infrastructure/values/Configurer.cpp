/*
 * Awaits the database asset and returns its entry list, whose entries stay shared with the asset.
 */
#include "infrastructure/values/Configurer.h"

#include "infrastructure/assets/AssetLoader.h"

namespace Infrastructure {

Task<ValueEntries> Configurer::GetValueEntries(CancellationToken token) {
    co_return Require(co_await AssetLoader::LoadAssetAsync<ValueEntryDatabase>(DATABASE_LABEL, token)).entries;
}

}  // namespace Infrastructure
