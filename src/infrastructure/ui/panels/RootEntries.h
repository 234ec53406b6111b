#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/roots/LayoutEntry.h"
#include "infrastructure/ui/widgets/UIWidget.h"

/// What the managers of screens, windows and popups all do with their content entries, each of which has a `layout`.
namespace Infrastructure::RootEntries {

/// Makes a widget and initializes it with the entry under its id. Throws when it is no `TRoot`, or has no entry.
template <class TRoot, class TEntry>
[[nodiscard]] std::shared_ptr<TRoot> Create(const WidgetType& type, const std::string& kindName) {
    auto root = std::dynamic_pointer_cast<TRoot>(UIFactory::CreateWidget(type, /*autoInitialization=*/false));
    if (!root) throw Exception("[UI] Error create " + kindName + " by type [ " + std::string(type.name) + " ]");
    root->Initialize(ContentManager::Get<TEntry>(root->EntryId()));
    return root;
}

/// Starts loading the template of every entry that asks for it.
template <class TEntry>
void PreloadLayouts(AssetsPreloader& preloader) {
    std::vector<const IAssetReferenceEntry*> templates;
    for (const auto& entry : ContentManager::GetAll<TEntry>()) {
        const LayoutEntry& layout = entry.Value().layout;
        if (layout.HasFlag(LayoutAutomationMode::Preload)) templates.push_back(&layout.layoutReference);
    }
    preloader.Preload(templates);
}

/// Lets go of a template whose layout destroys itself after closing: the preload would keep it for good.
template <class TEntry>
void TryReleasePreloadedLayout(AssetsPreloader& preloader, const std::string& entryId) {
    const LayoutEntry& layout = ContentManager::Get<TEntry>(entryId).layout;
    if (layout.HasFlag(LayoutAutomationMode::AutoDestroy)) preloader.TryRelease(layout.layoutReference);
}

}  // namespace Infrastructure::RootEntries
