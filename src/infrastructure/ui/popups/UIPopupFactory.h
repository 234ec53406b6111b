#pragma once

#include "infrastructure/ui/panels/RootEntries.h"
#include "infrastructure/ui/popups/IPopup.h"
#include "infrastructure/ui/popups/UIPopupEntry.h"

namespace Infrastructure::UIPopupFactory {

/// A new popup, initialized with its entry and still without a layout. Throws when content has no such entry.
[[nodiscard]] inline std::shared_ptr<IPopup> Create(const WidgetType& type) {
    return RootEntries::Create<IPopup, UIPopupEntry>(type, "popup");
}

}  // namespace Infrastructure::UIPopupFactory
