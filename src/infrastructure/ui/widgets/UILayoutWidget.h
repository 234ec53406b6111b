#pragma once

#include "infrastructure/ui/widgets/IWidgetAnimator.h"
#include "infrastructure/ui/widgets/UIWidget.h"

namespace Infrastructure {

/// A widget on one layout, of whatever kind; `UIWidgetOf` adds the type. It opens and closes in one of these orders:
///
///     no animator   began, shown, children, OnShow, ended       OnHide, began, hidden, ended, children
///     animated      children, OnShow … shown, began … ended     OnHide … began … hidden, ended, children
///     immediate     began, ended, shown, children, OnShow       OnHide, began, ended, children, hidden
///     no sequence   began, shown, ended, children, OnShow       OnHide, began, hidden, ended, children
///
/// So with an animation `OnShow` runs while the layout's object is still off. A transition that interrupts another
/// first runs that one's "ended" hook. Make children in `OnLayoutInstalled`: they are disposed with the layout.
class UILayoutWidget : public UIWidget {
public:
    ~UILayoutWidget() override;

    [[nodiscard]] bool Visible() const override { return _visible; }
    [[nodiscard]] bool Open() const override { return _open; }
    [[nodiscard]] Engine::RectTransform* Root() const override;

    /// False too when its object has been destroyed.
    [[nodiscard]] bool HasLayout() const { return _layout; }
    /// Throws when there is none.
    [[nodiscard]] UIBaseLayout& BaseLayout() const { return *_layout; }

    void Initialize() override { OnInitialized(); }
    /// Clears the present layout first. Null is logged, and a layout of the wrong kind throws.
    virtual void SetupLayout(UIBaseLayout* layout);
    virtual void ClearLayout() { LayoutClearingInternal(); }

    /// The place among its siblings that it takes now, if it is visible, and at each opening. Negative leaves it be.
    void SetSiblingIndex(int siblingIndex);

    /// May be null.
    [[nodiscard]] IWidgetAnimator* Animator() const { return _animator.get(); }
    /// Disposes the present one. With a layout, the new one jumps to the opened or the closed look.
    void SetAnimator(std::shared_ptr<IWidgetAnimator> animator);
    template <class T>
    void SetAnimator() {
        SetAnimator(std::make_shared<T>());
    }
    /// Plays a key if it has an animator.
    void PlayAnimation(WidgetAnimationArgs args, bool immediate = false);

    // These end in a later frame at the earliest, and cancelled if the widget is disposed.
    Task<> WaitUntilIsVisible();
    Task<> WaitUntilIsNotVisible();

    void SetVisible(bool value) final { SetVisibleInternal(value); }

protected:
    UILayoutWidget();

    /// Keeps a subscription until the layout is cleared, which spares most widgets an `OnLayoutCleared`.
    void KeepWithLayout(Subscription subscription) { _layoutSubscriptions += std::move(subscription); }

    // The hooks of concrete widgets. They are empty: there is no need to call them.
    virtual void OnInitialized() {}
    virtual void OnLayoutInstalled() {}
    /// The layout and the children are still there.
    virtual void OnLayoutCleared() {}
    virtual void OnBeganOpening() {}
    virtual void OnEndedOpening() {}
    virtual void OnBeganClosing() {}
    virtual void OnEndedClosing() {}
    /// The layout is already cleared.
    virtual void OnDispose() {}

    // The framework's steps. An override calls that of its base.
    /// Whether each opening puts it above its siblings.
    [[nodiscard]] virtual bool UseSetAsLastSibling() const { return false; }
    /// Runs before a layout is installed, if it has no animator: the place to attach the usual one of its kind.
    virtual void OnSetupDefaultAnimator() {}
    virtual void OnActivatedInternal(bool immediate);
    virtual void OnDeactivatedInternal(bool immediate);
    [[nodiscard]] virtual WidgetAnimationArgs GetVisibleAnimationArgs(bool visible, bool useCallback = true);
    /// Asked when it turns invisible; true when that has removed the layout.
    virtual bool AutomaticLayoutClearingInternal() { return false; }
    virtual void OnUpdateVisibleInternal(bool value);
    virtual void LayoutClearingInternal();
    /// Whether it may open or close now; if not, `msg` says why.
    [[nodiscard]] virtual bool ValidateLayout(std::string& msg) const;
    virtual void OnBeganOpeningInternal() { OnBeganOpening(); }
    virtual void OnEndedOpeningInternal();
    virtual void OnBeganClosingInternal();
    virtual void OnEndedClosingInternal();
    virtual void OnLayoutInstalledInternal() { OnLayoutInstalled(); }
    virtual void OnLayoutClearedInternal() { OnLayoutCleared(); }
    void SetActiveInternal(bool active, bool immediate) override;
    void OnDisposeInternal() override;

    void SetVisibleInternal(bool visible, bool layoutClearing = true);
    /// Throws unless it is this widget's kind of layout.
    void CheckLayoutKind(const UIBaseLayout& layout) const;

    /// Numbers its latest opening or closing.
    [[nodiscard]] uint32_t Transition() const { return _transition; }
    /// True when a hook has meanwhile started another transition, or disposed the widget.
    [[nodiscard]] bool IsOvertaken(uint32_t transition) const { return transition != _transition || IsDisposed(); }

private:
    [[nodiscard]] virtual bool AcceptsLayout(const UIBaseLayout& layout) const = 0;
    [[nodiscard]] virtual const std::string& LayoutTypeName() const = 0;

    void HandLayoutToAnimator();

    Handle<UIBaseLayout> _layout;
    std::shared_ptr<IWidgetAnimator> _animator;
    Subscriptions _layoutSubscriptions;
    int _siblingIndex = -1;
    uint32_t _transition = 0;
    bool _visible = false;
    bool _open = false;
};

}  // namespace Infrastructure
