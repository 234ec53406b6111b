/*
 * Gathers the entries of content databases into one flat list, in the order met and with
 * duplicates kept.
 */
#include "infrastructure/content/ClientContentConfigurer.h"

#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

ContentEntries ClientContentConfigurer::Configurer(std::span<const ContentDatabaseAsset* const> databases) {
    ContentEntries entries;
    const auto addEntryOf = [&entries](const ContentAsset* asset) {
        // Skips empty places in a list and assets that hold no entry, as a plain database does. A
        // database with its own entry and a list of one asset and one null gives two entries.
        if (asset && asset->BaseContentEntry()) entries.push_back(asset->BaseContentEntry());
    };
    for (const ContentDatabaseAsset* database : databases) {
        addEntryOf(database);
        for (const auto& asset : database->assets) addEntryOf(asset.get());
    }
    return entries;
}

Task<ContentEntries> ClientRuntimeContentConfigurer::ConfigureAsync(CancellationToken token) {
    co_return Configurer(co_await AssetLoader::LoadAssetsAsync<ContentDatabaseAsset>(DATABASE_LABEL, token));
}

}  // namespace Infrastructure
