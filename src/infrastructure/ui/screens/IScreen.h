#pragma once

#include <string>

#include "infrastructure/assets/AssetLease.h"
#include "runtime/core/Delegate.h"

namespace Infrastructure {

class UILayoutWidget;
struct UIScreenEntry;

/// A screen, as its manager and the listeners of its dispatcher see it.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// For its state, and to dispose it.
    [[nodiscard]] virtual UILayoutWidget& Widget() = 0;
    /// The id of its content entry.
    [[nodiscard]] virtual std::string EntryId() const = 0;

    /// Called once, by the factory. The entry must outlive it.
    virtual void Initialize(const UIScreenEntry& entry) = 0;
    /// A screen that is active already closes and opens again, at once.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Loads its template ahead of time, which the lease then holds. `callback` runs only if that succeeds.
    [[nodiscard]] virtual AssetLease Prepare(Action callback) = 0;
};

}  // namespace Infrastructure
