#pragma once

#include <concepts>

#include "infrastructure/ui/panels/IPanel.h"
#include "infrastructure/ui/panels/UIPanelLayout.h"
#include "infrastructure/ui/roots/UIBaseRootWidget.h"

namespace Infrastructure {

/// The core of windows and popups: a root widget with a close button, whose manager shows it with a record.
/// From the moment that it begins to close, presses go through it to what it uncovers, though it is still seen fading.
class UIPanel : public UIClosableRootWidget, public virtual IPanel {
public:
    [[nodiscard]] UILayoutWidget& Widget() final { return *this; }
    [[nodiscard]] std::string EntryId() const final { return GetEntryId(); }
    void RequestClose() override = 0;
    bool GoBack() final;

    void Show(std::any args) final;
    void Hide() final { SetActive(false); }

protected:
    /// Stores where its layout comes from, and runs `OnInitialized`.
    void InitializeWith(const LayoutEntry& layout);

    virtual void OnCloseClicked() { RequestClose(); }

    [[nodiscard]] const LayoutEntry& GetLayoutEntry() const final { return Require(_layoutEntry, "entry"); }
    void OnLayoutInstalledInternal() override;
    void OnEndedClosingInternal() override;
    void SetActiveInternal(bool active, bool immediate) override;

private:
    void TakePresses(bool take);

    /// "window" or "popup", for messages.
    [[nodiscard]] virtual std::string_view KindName() const = 0;

    [[nodiscard]] virtual const std::string& ArgsTypeName() const = 0;
    [[nodiscard]] virtual bool AcceptsArgs(const std::any& args) const = 0;
    [[nodiscard]] virtual bool HoldsArgs(const std::any& args) const = 0;
    /// None stands for the default record.
    virtual void StoreArgs(std::any args) = 0;

    const LayoutEntry* _layoutEntry = nullptr;
};

/// Gives a kind of panel its layout type, and the record that it holds.
template <class TLayout, class TArgs, std::derived_from<UIPanel> TCore>
class UIPanelOf : public UIWidgetOf<TLayout, void, TCore> {
    static_assert(std::equality_comparable<TArgs>, "A record needs `bool operator==(const Record&) const = default;`.");

public:
    using Args = TArgs;

    [[nodiscard]] std::any GetArgs() const final { return _args; }

protected:
    /// The stored record. Writing to it runs no hook.
    [[nodiscard]] TArgs& CurrentArgs() { return _args; }
    [[nodiscard]] const TArgs& CurrentArgs() const { return _args; }

private:
    const std::string& ArgsTypeName() const final { return TypeName<TArgs>(); }
    bool AcceptsArgs(const std::any& args) const final { return args.type() == typeid(TArgs); }
    bool HoldsArgs(const std::any& args) const final { return std::any_cast<const TArgs&>(args) == _args; }
    void StoreArgs(std::any args) final { _args = args.has_value() ? std::any_cast<TArgs>(std::move(args)) : TArgs(); }

    TArgs _args{};
};

/// The same, with hooks that get the record.
template <class TLayout, class TArgs, class TCore>
class UIArgsPanelOf : public UIPanelOf<TLayout, TArgs, TCore> {
protected:
    /// Fills the layout, at each opening.
    virtual void OnShow([[maybe_unused]] TArgs& args) {}
    virtual void OnHide([[maybe_unused]] TArgs& args) {}

private:
    void OnShow() final { OnShow(this->CurrentArgs()); }
    void OnHide() final { OnHide(this->CurrentArgs()); }
};

}  // namespace Infrastructure
