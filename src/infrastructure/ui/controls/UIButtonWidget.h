#pragma once

#include "infrastructure/ui/assigners/SharedLocArgs.h"
#include "infrastructure/ui/assigners/UISpriteAssigner.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

/// What a button shows and does. What is left out stays as the layout was authored.
struct UIButtonArgs {
    /// Wins over `icon`. It must outlive the record, as an entry in a config does.
    const IAssetReferenceEntry* iconReference = nullptr;
    const Engine::Sprite* icon = nullptr;
    /// Wins over `label`, and follows the language.
    SharedLocArgs labelLocArgs;
    std::string label;
    Action action;
    bool notInteractable = false;
    /// See `ButtonStyle`.
    std::string style;

    bool operator==(const UIButtonArgs&) const = default;

    /// Any record can be a button's: this takes those members of it that have the names of these.
    template <class TArgs>
    [[nodiscard]] static UIButtonArgs From(const TArgs& args) {
        UIButtonArgs button;
        if constexpr (requires { args.iconReference; }) button.iconReference = args.iconReference;
        if constexpr (requires { args.icon; }) button.icon = args.icon;
        if constexpr (requires { args.labelLocArgs; }) button.labelLocArgs = args.labelLocArgs;
        if constexpr (requires { args.label; }) button.label = args.label;
        if constexpr (requires { args.action; }) button.action = args.action;
        if constexpr (requires { args.notInteractable; }) button.notInteractable = args.notInteractable;
        if constexpr (requires { args.style; }) button.style = args.style;
        return button;
    }
};

/// What a click handler is given: any kind of button widget.
class IButtonWidget {
public:
    virtual ~IButtonWidget() = default;
};

/// The part of a button widget that needs no types.
class UIBaseButtonWidget : public UILayoutWidget, public IButtonWidget {
public:
    static constexpr const char* ANIMATION_KEY_PREFIX = "style/";

    /// After the record's action.
    Event<IButtonWidget&> Clicked;

    /// While it is set, a click runs it and nothing else. A reset drops it.
    void SetOverrideActionOnClick(ActionOf<IButtonWidget&> action) { _overrideActionOnClicked = std::move(action); }
    /// Runs the record's action, if it has one.
    void InvokeAction() const { GetButtonArgs().action.TryInvoke(); }

protected:
    /// Override it for a record that works these out instead of storing them.
    [[nodiscard]] virtual UIButtonArgs GetButtonArgs() const = 0;
    [[nodiscard]] bool HasOverrideAction() const { return static_cast<bool>(_overrideActionOnClicked); }

    virtual void OnClicked();
    /// Applies the record's icon, label, interactable state and style.
    virtual void ShowButton();

    void OnLayoutInstalledInternal() override;
    void OnLayoutClearedInternal() override;

private:
    [[nodiscard]] UILabeledButton& ButtonLayout() const { return static_cast<UILabeledButton&>(BaseLayout()); }

    void ShowIcon(Engine::Image& icon, const UIButtonArgs& args);
    void ShowLabel(Engine::Label& label, const UIButtonArgs& args);
    void ShowStyle(const std::string& style);

    const Engine::Sprite* _defaultIconSprite = nullptr;
    std::string _defaultLabelText;
    /// That of a label which localizes itself.
    std::string _defaultLabelKey;
    std::string _currentStyle;
    ActionOf<IButtonWidget&> _overrideActionOnClicked;
    UITextLocalizationAssigner _localizationAssigner;
    UISpriteAssigner _spriteAssigner;
};

/// The base of buttons with a layout or a record of their own. An `OnShow` or `OnReset` of theirs calls this one's.
template <class TLayout, class TArgs, class TCore = UIBaseButtonWidget>
class UIButtonWidgetOf : public UIWidgetOf<TLayout, TArgs, TCore> {
    static_assert(std::derived_from<TLayout, UILabeledButton>);

protected:
    [[nodiscard]] UIButtonArgs GetButtonArgs() const override { return UIButtonArgs::From(this->GetArgs()); }
    void OnShow(TArgs&) override { this->ShowButton(); }
    void OnReset() override { this->SetOverrideActionOnClick(nullptr); }
};

class UIButtonWidget : public UIButtonWidgetOf<UILabeledButton, UIButtonArgs> {};

}  // namespace Infrastructure
