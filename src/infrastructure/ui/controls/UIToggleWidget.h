#pragma once

#include "infrastructure/ui/controls/UIButtonWidget.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

namespace Infrastructure {

/// The members are those of `UIButtonArgs`.
struct UIToggleArgs {
    bool isOn = false;
    const IAssetReferenceEntry* iconReference = nullptr;
    const Engine::Sprite* icon = nullptr;
    SharedLocArgs labelLocArgs;
    std::string label;
    bool notInteractable = false;

    bool operator==(const UIToggleArgs&) const = default;
};

/// A toggle's record has `isOn`, any of the members of `UIButtonArgs`, and perhaps a `bool autoToggleOnClick`.
template <class TArgs>
concept IToggleArgs = std::same_as<decltype(TArgs::isOn), bool>;

class IToggleWidget {
public:
    virtual ~IToggleWidget() = default;

    virtual void Toggle(bool isOn, bool immediate = false) = 0;
};

/// Plays the layout's `onSequence` and `offSequence`.
class DefaultToggleWidgetAnimator : public BaseWidgetAnimatorOf<UIToggleButton> {
protected:
    void OnFill(SequenceCreators& keyToSequenceCreator) override;
};

/// The part of a toggle widget that needs no types.
class UIBaseToggleWidget : public UIBaseButtonWidget, public IToggleWidget {
public:
    /// Not raised for the state that it opens with.
    Event<IToggleWidget&, bool /* isOn */> Toggled;

    /// That of its record.
    [[nodiscard]] virtual bool IsOn() const = 0;
    /// Asking for the state that it has does nothing, unless that is `immediate`.
    void Toggle(bool isOn, bool immediate = false) override;

protected:
    [[nodiscard]] virtual bool AutoToggleOnClick() const = 0;

    void OnSetupDefaultAnimator() override;
    void OnClicked() override;
    void ShowButton() override;

private:
    virtual void StoreIsOn(bool isOn) = 0;
    void PlayState(bool immediate);
};

/// The base of toggles with a layout or a record of their own. An `OnShow` of theirs calls this one's.
template <std::derived_from<UIToggleButton> TLayout, IToggleArgs TArgs>
class UIToggleWidgetOf : public UIButtonWidgetOf<TLayout, TArgs, UIBaseToggleWidget> {
public:
    [[nodiscard]] bool IsOn() const final { return this->GetArgs().isOn; }

protected:
    [[nodiscard]] bool AutoToggleOnClick() const override {
        if constexpr (requires(TArgs args) { args.autoToggleOnClick; }) {
            return this->GetArgs().autoToggleOnClick;
        } else {
            return true;
        }
    }

private:
    void StoreIsOn(bool isOn) final { this->GetArgs().isOn = isOn; }
};

class UIToggleWidget : public UIToggleWidgetOf<UIToggleButton, UIToggleArgs> {};

}  // namespace Infrastructure
