#pragma once

#include <cmath>
#include <concepts>

#include "infrastructure/ui/widgets/UILayoutWidget.h"
#include "runtime/core/Log.h"

namespace Infrastructure {

/// The base of concrete widgets: one on a `TLayout`, which shows a `TArgs` record unless that is left out.
///
///     struct PriceArgs {
///         int amount = 0;
///         bool operator==(const PriceArgs&) const = default;
///     };
///
///     class PriceWidget final : public UIWidgetOf<PriceLayout, PriceArgs> {
///         void OnShow(Args& args) override { Layout().amount->SetText(Text::ToString(args.amount)); }
///     };
///
/// `TCore` is for families of widgets: their logic goes in a plain class derived from `UILayoutWidget`, and this adds
/// the types on top.
template <class TLayout, class TArgs = void, class TCore = UILayoutWidget>
class UIWidgetOf;

template <class TLayout, class TCore>
class UIWidgetOf<TLayout, void, TCore> : public TCore {
public:
    using LayoutType = TLayout;

    /// Throws when there is none: see `HasLayout`.
    [[nodiscard]] TLayout& Layout() const { return static_cast<TLayout&>(this->BaseLayout()); }

private:
    bool AcceptsLayout(const UIBaseLayout& layout) const final { return dynamic_cast<const TLayout*>(&layout); }
    const std::string& LayoutTypeName() const final { return TypeName<TLayout>(); }
};

/// With `equals`, a record that is the same as the stored one changes nothing.
template <class TLayout, class TArgs, class TCore>
class UIWidgetOf : public UIWidgetOf<TLayout, void, TCore> {
    static_assert(std::equality_comparable<TArgs>, "A record needs `bool operator==(const Record&) const = default;`.");

public:
    using Args = TArgs;

    /// The stored record. Writing to it runs no hook.
    [[nodiscard]] TArgs& GetArgs() { return _args; }
    [[nodiscard]] const TArgs& GetArgs() const { return _args; }

    /// `Update`, and then opens it if it is not active.
    void Show(TArgs args, bool immediate = false, bool equals = true) {
        Update(std::move(args), equals);
        this->SetActive(true, immediate);
    }

    /// Stores the record. An active widget closes with the old one and opens with the new, without animation.
    void Update(TArgs args, bool equals = true) {
        if (equals && IsSame(args)) return;
        const bool wasActive = this->Active();
        this->SetActive(false, /*immediate=*/true);
        _args = std::move(args);
        if (wasActive) this->SetActive(true, /*immediate=*/true);
    }

    /// The reset comes at once, while it may still be closing. An inactive widget is not even reset.
    void Hide(bool reset = true, bool immediate = false) {
        if (!this->Active()) return;
        this->SetActive(false, immediate);
        if (reset) Reset();
    }

    void Reset(bool deactivate = true) {
        if (deactivate) this->SetActive(false, /*immediate=*/true);
        _args = TArgs();
        OnReset();
    }

    // The animated forms for a caller that does not stay: a failure is logged, not thrown.
    void ShowAsync(TArgs args, bool equals = true) {
        Log::Catching([&] { Show(std::move(args), /*immediate=*/false, equals); });
    }
    void HideAsync(bool reset = true) {
        Log::Catching([&] { Hide(reset); });
    }

protected:
    /// Fills the layout, at each opening. A pooled widget also opens once with its default or its previous record.
    virtual void OnShow(TArgs& args) = 0;
    virtual void OnHide([[maybe_unused]] TArgs& args) {}
    virtual void OnReset() {}

private:
    void OnShow() final { OnShow(_args); }
    void OnHide() final { OnHide(_args); }

    [[nodiscard]] bool IsSame(const TArgs& args) const {
        if constexpr (std::floating_point<TArgs>) {
            if (std::isnan(args) && std::isnan(_args)) return true;
        }
        return args == _args;
    }

    TArgs _args{};
};

}  // namespace Infrastructure
