#pragma once

#include "infrastructure/ui/panels/IPanel.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

struct UIPopupEntry;

/// A popup, as its manager and the listeners of its dispatcher see it.
class IPopup : public virtual IPanel {
public:
    /// Raised by `RequestClose`.
    Event<IPopup&> RequestedClose;

    /// Called once, by the factory. The entry must outlive it.
    virtual void Initialize(const UIPopupEntry& entry) = 0;
};

}  // namespace Infrastructure
