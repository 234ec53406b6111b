#pragma once

#include "engine/localization/Translations.h"
#include "engine/scene/Component.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// A component that writes translated texts itself. It writes them anew after each change of language while it is
/// enabled, and on enabling, for a change that it has missed.
class TranslatedComponent : public Engine::Component {
public:
    /// Also called before there is anything to show.
    virtual void UpdateText() = 0;

protected:
    void OnEnable() override {
        _languageChanges = Engine::Translations::Localized().Subscribe(this, &TranslatedComponent::UpdateText);
        UpdateText();
    }
    void OnDisable() override { _languageChanges.Dispose(); }

private:
    Subscription _languageChanges;

    REFLECT(TranslatedComponent, (Engine::Component))
};

}  // namespace GameUI
