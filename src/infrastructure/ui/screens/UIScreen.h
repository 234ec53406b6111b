#pragma once

#include <concepts>

#include "infrastructure/ui/roots/UIBaseRootWidget.h"
#include "infrastructure/ui/screens/IScreen.h"
#include "infrastructure/ui/screens/UIBaseScreenLayout.h"

namespace Infrastructure {

/// The part of `UIScreen` that needs no types.
class UIBaseScreen : public UIBaseRootWidget, public IScreen {
public:
    [[nodiscard]] UILayoutWidget& Widget() final { return *this; }
    [[nodiscard]] std::string EntryId() const final { return GetEntryId(); }
    [[nodiscard]] std::string Layer() const override;

    using UIBaseRootWidget::Initialize;
    void Initialize(const UIScreenEntry& entry) final;
    void Show() final;
    void Hide() final { SetActive(false); }
    [[nodiscard]] AssetLease Prepare(Action callback) final { return UIBaseRootWidget::Prepare(std::move(callback)); }

protected:
    [[nodiscard]] const LayoutEntry& GetLayoutEntry() const final;
    [[nodiscard]] std::string LayoutPrefixName() const override { return "[Screen] "; }
    [[nodiscard]] bool UseSetAsLastSibling() const override { return false; }
    /// Attaches a `DefaultScreenAnimator`.
    void OnSetupDefaultAnimator() override;

private:
    const UIScreenEntry* _entry = nullptr;
};

/// The base of concrete screens, each of which gives `GetEntryId`. A screen takes no record and cannot ask to be
/// closed. Screens are drawn in the order in which their layouts were built, not in which they were opened.
template <std::derived_from<UIBaseScreenLayout> TLayout>
class UIScreen : public UIWidgetOf<TLayout, void, UIBaseScreen> {};

}  // namespace Infrastructure
