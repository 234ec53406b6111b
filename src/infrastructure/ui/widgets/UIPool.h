#pragma once

#include "corvantis/pooling/ObjectPool.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"

namespace Infrastructure {

struct UIPoolArgs {
    /// Owns every widget that the pool makes, as its child.
    UIWidget& root;
    /// Copied for each widget.
    Handle<UIBaseLayout> template_;
    /// Where the copies go; the root's own rect unless set.
    Handle<Engine::RectTransform> parent;
    /// How many to make in advance.
    int capacity = 0;
    /// How many may be idle; no limit when 0.
    int maxSize = 0;
    /// Whether `Get` activates a widget and `Release` deactivates it, both at once.
    bool autoActivation = true;
};

/// A pool of child widgets of one class. A widget keeps its record while it is idle, and opens with that.
class UIBasePool : public Corvantis::ObjectPool<std::shared_ptr<UILayoutWidget>> {
public:
    UIBasePool(const WidgetType& type, const UIPoolArgs& args);
};

/// `UIPool<PriceWidget> pool({.root = *this, .template_ = Layout().price});` Dispose it when the layout is cleared.
template <class TWidget>
class UIPool {
public:
    explicit UIPool(const UIPoolArgs& args) : _pool(WidgetType::Of<TWidget>(), args) {}

    [[nodiscard]] std::shared_ptr<TWidget> Get() { return std::static_pointer_cast<TWidget>(_pool.Get()); }
    void Release(std::shared_ptr<TWidget> widget) { _pool.Release(std::move(widget)); }
    /// Disposes the idle widgets.
    void Dispose() { _pool.Dispose(); }

private:
    UIBasePool _pool;
};

}  // namespace Infrastructure
