#pragma once

#include <concepts>

#include "infrastructure/ui/roots/UISelfConstructedWidget.h"
#include "infrastructure/ui/tabs/ITab.h"
#include "infrastructure/ui/tabs/UIBaseTabLayout.h"

namespace Infrastructure {

/// The part of `UITab` that needs no types.
class UIBaseTab : public UISelfConstructedWidget, public ITab {
public:
    static constexpr const char* INITIALIZE_EXCEPTION = "Initialize without entry only with installed layout";

    [[nodiscard]] UILayoutWidget& Widget() final { return *this; }
    [[nodiscard]] ITabGroup* Group() const final { return _group; }

    /// For a tab that has been given its layout; any other throws.
    void Initialize() override;
    void Initialize(const UITabEntry& entry, ITabGroup& group) final;
    void Show(bool immediate) final;
    void Hide(bool immediate) final { SetActive(false, immediate); }

protected:
    /// Without an entry, an empty one.
    [[nodiscard]] const LayoutEntry& GetLayoutEntry() const final;
    [[nodiscard]] Engine::RectTransform* GetRectTransform() const override;
    [[nodiscard]] std::string LayoutPrefixName() const override { return "[Tab] "; }
    [[nodiscard]] bool UseSetAsLastSibling() const override { return true; }
    /// Attaches a `DefaultTabAnimator`.
    void OnSetupDefaultAnimator() override;

private:
    const UITabEntry* _entry = nullptr;
    ITabGroup* _group = nullptr;
};

/// The base of concrete tabs, each of which gives `GetEntryId`. Its group makes it as a child, and binds it:
///
///     const auto tab = CreateRawWidget<SquadTab>();
///     tab->Initialize(ContentManager::Get<UITabEntry>(tab->GetEntryId()), *this);
template <std::derived_from<UIBaseTabLayout> TLayout>
class UITab : public UIWidgetOf<TLayout, void, UIBaseTab> {};

}  // namespace Infrastructure
