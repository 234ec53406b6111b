#pragma once

#include "infrastructure/ui/panels/RootEntries.h"
#include "infrastructure/ui/screens/IScreen.h"
#include "infrastructure/ui/screens/UIScreenEntry.h"

namespace Infrastructure::UIScreenFactory {

/// A new screen, initialized with its entry and still without a layout. Throws when content has no such entry.
[[nodiscard]] inline std::shared_ptr<IScreen> Create(const WidgetType& type) {
    return RootEntries::Create<IScreen, UIScreenEntry>(type, "screen");
}

/// The same, or null for a class that cannot be made without arguments.
[[nodiscard]] inline std::shared_ptr<IScreen> TryCreate(const WidgetType& type) {
    return type.create ? Create(type) : nullptr;
}

}  // namespace Infrastructure::UIScreenFactory
