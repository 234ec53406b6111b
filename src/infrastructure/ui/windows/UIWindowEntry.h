#pragma once

#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/ui/roots/LayoutEntry.h"

namespace Infrastructure {

/// One class of window, under the id that its `GetEntryId` gives.
struct UIWindowEntry {
    LayoutEntry layout;

    REFLECT(UIWindowEntry, (), layout)
};

struct UIWindowAsset final : ContentEntryAsset<UIWindowEntry> {
    REFLECT(UIWindowAsset, (ContentEntryAsset<UIWindowEntry>))
};

}  // namespace Infrastructure
