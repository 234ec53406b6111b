#pragma once

#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

/// The layout of a `UIGroup`.
class UIGroupLayout : public UIBaseLayout {
public:
    /// Where the elements go; its own rect unless set.
    Handle<Engine::RectTransform> parent;

    /// Copied for each element. Unless set, the first child of `parent`. One that lies inside is switched off.
    [[nodiscard]] UIBaseLayout* GetTemplate() const { return _template; }

    void OnContentLoaded() override;

private:
    Handle<UIBaseLayout> _template;

    REFLECT(UIGroupLayout, (UIBaseLayout), parent, _template)
};

}  // namespace Infrastructure
