#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Label.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"

namespace Generic {

/// Goes on to the next language at each click, for later runs too, and shows the name of the current one.
class LanguageHelper final : public Engine::Component {
public:
    std::vector<Engine::Handle<ButtonHelper>> buttons;
    std::vector<Engine::Handle<Engine::Label>> currentLanguageTexts;

private:
    void Awake() override;
    void OnEnable() override;

    void NextLanguage();
    void Refresh() const;

    std::vector<std::string> _languages;
    size_t _languageIndex = 0;
    Subscriptions _clicks;

    REFLECT(LanguageHelper, (Engine::Component), buttons, currentLanguageTexts)
};

}  // namespace Generic
