#pragma once

#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/layouts/UIBaseLayout.h"

namespace Infrastructure {

/// A label and the key that content chose for it, for a widget to fill in through its text assigner.
/// A text that needs no code is a `LocalizedLabel`.
class LocalizeText final : public UIBaseLayout {
public:
    /// Unless set, the first label on its object or below.
    Handle<Engine::Label> placeholder;
    std::string locKey;

    void OnContentLoaded() override {
        UIBaseLayout::OnContentLoaded();
        FindFirst(placeholder);
    }

    REFLECT(LocalizeText, (UIBaseLayout), placeholder, locKey)
};

}  // namespace Infrastructure
