#pragma once

#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

/// For what all of the interface shares: its layers.
struct UIDatabaseAsset final : ContentDatabaseAsset {
    REFLECT(UIDatabaseAsset, (ContentDatabaseAsset))
};

/// For the game's screens, tabs, windows and popups, and the settings of their presenters.
struct GameUIDatabaseAsset final : ContentDatabaseAsset {
    REFLECT(GameUIDatabaseAsset, (ContentDatabaseAsset))
};

}  // namespace Infrastructure
