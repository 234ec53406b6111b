#pragma once

#include "infrastructure/ui/panels/UIPanel.h"
#include "infrastructure/ui/popups/IPopup.h"
#include "infrastructure/ui/popups/UIBasePopupLayout.h"

namespace Infrastructure {

/// The record of a popup that takes none.
struct EmptyPopupArgs {
    bool operator==(const EmptyPopupArgs&) const = default;
};

/// The part of `UIPopup` that needs no types.
class UIBasePopup : public UIPanel, public IPopup {
public:
    using UIPanel::Initialize;
    void Initialize(const UIPopupEntry& entry) final;

    [[nodiscard]] std::string Layer() const override;
    void RequestClose() override { RequestedClose.Invoke(*this); }

protected:
    [[nodiscard]] std::string LayoutPrefixName() const override { return "[Popup] "; }
    /// Attaches a `DefaultPopupAnimator`.
    void OnSetupDefaultAnimator() override;

private:
    std::string_view KindName() const final { return "popup"; }
};

/// The base of concrete popups. Each gives `GetEntryId`, and fills its layout in `OnShow(Args&)`, or in `OnShow()` if
/// it takes no record. Popups are pooled: several of one class may be alive, and each serves many requests.
template <std::derived_from<UIBasePopupLayout> TLayout, class TArgs = void>
class UIPopup : public UIArgsPanelOf<TLayout, TArgs, UIBasePopup> {};

template <std::derived_from<UIBasePopupLayout> TLayout>
class UIPopup<TLayout, void> : public UIPanelOf<TLayout, EmptyPopupArgs, UIBasePopup> {};

}  // namespace Infrastructure
