#pragma once

#include "infrastructure/ui/layouts/UIGroupLayout.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"
#include "runtime/core/SharedArray.h"

namespace Infrastructure {

class UIBasePool;

/// The part of `UIGroup` that needs no types: pooled elements, kept by index.
class UIBaseGroup : public UIWidgetOf<UIGroupLayout> {
public:
    ~UIBaseGroup() override;

    /// How many elements are registered.
    [[nodiscard]] int Count() const { return static_cast<int>(_elements.size()); }
    [[nodiscard]] std::optional<int> TryGetIndex(const UILayoutWidget& widget) const;
    /// Throws for a widget that is not registered.
    [[nodiscard]] int IndexOf(const UILayoutWidget& widget) const;

    /// An inactive group is not even reset.
    void Hide(bool reset = true, bool immediate = false);
    /// Deactivates it at once and forgets the array. The elements stay registered.
    void Reset();

protected:
    explicit UIBaseGroup(const WidgetType& elementType);

    /// Null for an index that is not registered.
    [[nodiscard]] UILayoutWidget* FindElement(int index) const;
    /// Makes it hold `count` elements, and has each updated.
    void ShowElements(int count);

    virtual void OnReset() {}
    void OnLayoutInstalledInternal() override;
    void OnLayoutClearedInternal() override;

private:
    [[nodiscard]] virtual bool AcceptsTemplate(const UIBaseLayout& layout) const = 0;
    virtual void UpdateElement(UILayoutWidget& widget, int index) = 0;
    virtual void AnnounceRegistered(UILayoutWidget& widget) = 0;
    virtual void AnnounceUnregistered(UILayoutWidget& widget) = 0;
    virtual void ForgetArray() = 0;

    void RegisterNext();
    void Unregister(const std::shared_ptr<UILayoutWidget>& widget);
    void UnregisterAll();

    WidgetType _elementType;
    /// Shared, since an element's hook may clear the layout while the pool is at work.
    std::shared_ptr<UIBasePool> _pool;
    std::vector<std::shared_ptr<UILayoutWidget>> _elements;
};

/// Shows an array of records as one child widget each, for lists too short to scroll. Children are reused by index.
/// The array is shared with the caller and compared by identity: after changing it in place, pass `equals` false.
template <class TWidget>
class UIGroup : public UIBaseGroup {
public:
    using Array = SharedArray<typename TWidget::Args>;

    /// After a child got its index, before it gets its record.
    Event<TWidget&> Registered;
    /// Before a child goes back to the pool.
    Event<TWidget&> Unregistered;

    UIGroup() : UIBaseGroup(WidgetType::Of<TWidget>()) {}

    [[nodiscard]] const Array& GetArgs() const { return _args; }

    /// Null for an index that is not registered.
    [[nodiscard]] TWidget* TryGet(int index) const { return static_cast<TWidget*>(FindElement(index)); }
    /// Throws for an index that is not registered.
    [[nodiscard]] TWidget& operator[](int index) const {
        if (TWidget* widget = TryGet(index)) return *widget;
        throw KeyNotFoundException();
    }

    void Show(Array args, bool immediate = false, bool equals = true) {
        Update(std::move(args), /*immediate=*/true, equals);
        SetActive(true, immediate);
    }

    /// Stores the array. An active group closes with the old one and opens with the new.
    void Update(Array args, bool immediate = true, bool equals = true) {
        if (equals && args == _args) return;
        const bool wasActive = Active();
        SetActive(false, immediate);
        _args = std::move(args);
        if (wasActive) SetActive(true, immediate);
    }

protected:
    /// An override calls this.
    virtual void OnShow(const Array& args) { ShowElements(args.Length()); }
    virtual void OnHide([[maybe_unused]] const Array& args) {}
    virtual void OnRegisteredElement([[maybe_unused]] TWidget& widget) {}
    virtual void OnUnregisteredElement([[maybe_unused]] TWidget& widget) {}

private:
    void OnShow() final { OnShow(Array(_args)); }
    void OnHide() final { OnHide(Array(_args)); }
    void ForgetArray() final { _args = nullptr; }

    bool AcceptsTemplate(const UIBaseLayout& layout) const final {
        return dynamic_cast<const TWidget::LayoutType*>(&layout);
    }

    void UpdateElement(UILayoutWidget& widget, int index) final { static_cast<TWidget&>(widget).Update(_args[index]); }

    void AnnounceRegistered(UILayoutWidget& widget) final {
        OnRegisteredElement(static_cast<TWidget&>(widget));
        Registered.Invoke(static_cast<TWidget&>(widget));
    }

    void AnnounceUnregistered(UILayoutWidget& widget) final {
        Unregistered.Invoke(static_cast<TWidget&>(widget));
        OnUnregisteredElement(static_cast<TWidget&>(widget));
    }

    Array _args;
};

}  // namespace Infrastructure
