#pragma once

#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/ui/roots/LayoutEntry.h"

namespace Infrastructure {

/// One class of screen, under the id that its `GetEntryId` gives.
struct UIScreenEntry {
    LayoutEntry layout;

    REFLECT(UIScreenEntry, (), layout)
};

struct UIScreenAsset final : ContentEntryAsset<UIScreenEntry> {
    REFLECT(UIScreenAsset, (ContentEntryAsset<UIScreenEntry>))
};

}  // namespace Infrastructure
