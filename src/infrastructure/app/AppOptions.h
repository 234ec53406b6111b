/*
 * Describes the application's build number and store pages as reflected content, which
 * `AppManagement` copies and answers from.
 */
#pragma once

#include <string>

#include "generic/collections/SerializableDictionary.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

// `Undefined` comes first, so a zero-initialized value names no store.
enum class StorePlatform { Undefined, GooglePlay, AppStore };
REFLECT_ENUM(StorePlatform, Undefined, GooglePlay, AppStore)

struct AppOptions {
    /// 0 for none.
    int buildNumber = 0;
    /// The game's page in each store.
    Tessaply::SerializableDictionary<StorePlatform, std::string> appReviewLinks;

    REFLECT(AppOptions, (), buildNumber, appReviewLinks)
};

// Adds no fields; it gives the options a concrete type to register.
struct ApplicationDatabaseAsset final : ContentDatabaseAssetOf<AppOptions> {
    REFLECT(ApplicationDatabaseAsset, (ContentDatabaseAssetOf<AppOptions>))
};

}  // namespace Infrastructure
