#pragma once

#include "infrastructure/ui/panels/UIPanel.h"
#include "infrastructure/ui/windows/IWindow.h"
#include "infrastructure/ui/windows/UIBaseWindowLayout.h"

namespace Infrastructure {

/// The record of a window that takes none.
struct EmptyWindowArgs {
    bool operator==(const EmptyWindowArgs&) const = default;
};

/// The part of `UIWindow` that needs no types.
class UIBaseWindow : public UIPanel, public IWindow {
public:
    using UIPanel::Initialize;
    void Initialize(const UIWindowEntry& entry) final;

    [[nodiscard]] std::string Layer() const override;
    void RequestClose() override { RequestedClose.Invoke(*this); }

protected:
    [[nodiscard]] std::string LayoutPrefixName() const override { return "[Window] "; }
    /// Attaches a `DefaultWindowAnimator`.
    void OnSetupDefaultAnimator() override;

private:
    std::string_view KindName() const final { return "window"; }
};

/// The base of concrete windows. Each gives `GetEntryId`, and fills its layout in `OnShow(Args&)`, or in `OnShow()` if
/// it takes no record. There is one object of each class, which is shown again and again.
template <std::derived_from<UIBaseWindowLayout> TLayout, class TArgs = void>
class UIWindow : public UIArgsPanelOf<TLayout, TArgs, UIBaseWindow> {};

template <std::derived_from<UIBaseWindowLayout> TLayout>
class UIWindow<TLayout, void> : public UIPanelOf<TLayout, EmptyWindowArgs, UIBaseWindow> {};

}  // namespace Infrastructure
