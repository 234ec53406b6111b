#pragma once

#include "runtime/core/Disposable.h"

namespace Infrastructure {

/// How managers, groups and pools drive any widget. `immediate` always means: no animation, done inside the call.
class IWidget : public IDisposable {
public:
    /// What it was last asked to be.
    [[nodiscard]] virtual bool Active() const = 0;
    /// From the start of its opening to the end of its closing.
    [[nodiscard]] virtual bool Visible() const = 0;
    /// From the end of its opening to the start of its closing.
    [[nodiscard]] virtual bool Open() const = 0;

    /// Called once by its creator, before it has a parent or a layout.
    virtual void Initialize() = 0;
    virtual void SetActive(bool active, bool immediate = false) = 0;

    /// What a pool calls on a widget that it takes back. This is not the `Reset` of a widget's record.
    virtual void ResetWidget() {}
    virtual void RefreshWidget() {}
    /// For its animator.
    virtual void SetVisible([[maybe_unused]] bool value) {}
};

}  // namespace Infrastructure
