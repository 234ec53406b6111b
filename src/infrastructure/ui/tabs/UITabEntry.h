#pragma once

#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/ui/roots/LayoutEntry.h"

namespace Infrastructure {

/// One class of tab, under the id that its `GetEntryId` gives.
struct UITabEntry {
    LayoutEntry layout;

    REFLECT(UITabEntry, (), layout)
};

struct UITabAsset final : ContentEntryAsset<UITabEntry> {
    REFLECT(UITabAsset, (ContentEntryAsset<UITabEntry>))
};

}  // namespace Infrastructure
