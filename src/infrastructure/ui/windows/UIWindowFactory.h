#pragma once

#include "infrastructure/ui/panels/RootEntries.h"
#include "infrastructure/ui/windows/IWindow.h"
#include "infrastructure/ui/windows/UIWindowEntry.h"

namespace Infrastructure::UIWindowFactory {

/// A new window, initialized with its entry and still without a layout. Throws when content has no such entry.
[[nodiscard]] inline std::shared_ptr<IWindow> Create(const WidgetType& type) {
    return RootEntries::Create<IWindow, UIWindowEntry>(type, "window");
}

}  // namespace Infrastructure::UIWindowFactory
