#pragma once

#include "infrastructure/assets/AssetLease.h"
#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/ui/roots/LayoutEntry.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

/// A widget that loads and builds its own layout when it is first activated, and opens once that is there. Hiding it
/// meanwhile cancels the load. After a failed load it is active and shows nothing, until it is hidden and shown again.
/// Give it its layout's type with `UIWidgetOf<TLayout, void, UISelfConstructedWidget>`.
class UISelfConstructedWidget : public UILayoutWidget {
public:
    /// Holds the template loaded until it is disposed or dropped.
    using PrepareDisposer = AssetLease;

    /// Loads the template ahead of time, and builds nothing. `callback` runs only if that succeeds.
    [[nodiscard]] PrepareDisposer Prepare(Action callback = {});

protected:
    [[nodiscard]] virtual const LayoutEntry& GetLayoutEntry() const = 0;
    /// What the layout is built under.
    [[nodiscard]] virtual Engine::RectTransform* GetRectTransform() const = 0;
    [[nodiscard]] virtual std::string LayoutPrefixName() const { return "[UI] "; }

    void OnActivatedInternal(bool immediate) final;
    void OnDeactivatedInternal(bool immediate) final;
    bool AutomaticLayoutClearingInternal() override;
    /// Destroys the layout that it built, and keeps the template loaded.
    void LayoutClearingInternal() override;
    bool ValidateLayout(std::string&) const override { return true; }
    void OnDisposeInternal() override;

private:
    Task<> LoadAndOpen(bool immediate);
    void SetupTemplate(const UIBaseLayout& source, AssetLease lease);
    Task<> DestroyAfterDelay();
    void ClearLayoutAndReleaseTemplate();

    /// Held from the building of a layout until its release.
    AssetLease _template;
    AssetsPreloader _preloadedAssets;
    Handle<UIBaseLayout> _builtLayout;
    TaskScope _loading;
    TaskScope _autoDestroy;
};

}  // namespace Infrastructure
