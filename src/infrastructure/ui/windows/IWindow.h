#pragma once

#include "infrastructure/ui/panels/IPanel.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

struct UIWindowEntry;

/// A window, as its manager and the listeners of its dispatcher see it.
class IWindow : public virtual IPanel {
public:
    /// Raised by `RequestClose`.
    Event<IWindow&> RequestedClose;

    /// Called once, by the factory. The entry must outlive it.
    virtual void Initialize(const UIWindowEntry& entry) = 0;
};

}  // namespace Infrastructure
