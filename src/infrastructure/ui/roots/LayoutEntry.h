#pragma once

#include <vector>

#include "infrastructure/assets/AssetReferenceEntry.h"

namespace Infrastructure {

/// Flags.
enum class LayoutAutomationMode { None = 0, Preload = 1, AutoDestroy = 2 };
REFLECT_ENUM(LayoutAutomationMode, None, Preload, AutoDestroy)

/// Where a window, popup, screen or tab gets its layout, and how long it keeps it.
/// In content, the template's key alone is enough.
struct LayoutEntry {
    ComponentReferenceEntry<> layoutReference;
    LayoutAutomationMode automationMode = LayoutAutomationMode::None;
    /// With `AutoDestroy`: the real time from hiding to destruction.
    int autoDestroyDelayMs = 5000;
    /// Loaded with the layout, and released with it.
    std::vector<AssetReferenceEntry<>> preloadAssets;

    /// Whether every flag of `mode` is set.
    [[nodiscard]] bool HasFlag(LayoutAutomationMode mode) const {
        return (static_cast<int>(automationMode) & static_cast<int>(mode)) == static_cast<int>(mode);
    }

    REFLECT(LayoutEntry, (), layoutReference, automationMode, autoDestroyDelayMs, preloadAssets)
};

}  // namespace Infrastructure

template <>
struct Runtime::Serializer<Infrastructure::LayoutEntry> {
    static void Read(Infrastructure::LayoutEntry& entry, const Json& json, JsonReader& reader);
};
