#pragma once

#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/ui/roots/LayoutEntry.h"

namespace Infrastructure {

/// One class of popup, under the id that its `GetEntryId` gives.
struct UIPopupEntry {
    LayoutEntry layout;

    REFLECT(UIPopupEntry, (), layout)
};

struct UIPopupAsset final : ContentEntryAsset<UIPopupEntry> {
    REFLECT(UIPopupAsset, (ContentEntryAsset<UIPopupEntry>))
};

}  // namespace Infrastructure
