/*
 * Collects the names of the enabled languages on waking, and steps through them in table order as
 * the buttons are clicked.
 */
#include "game/legacy_ui/base/helpers/LanguageHelper.h"

#include "engine/localization/Translations.h"

namespace Generic {

using namespace Engine;

void LanguageHelper::Awake() {
    for (const Language& language : Translations::Table().Languages()) {
        if (language.enabled) _languages.push_back(language.name);
    }
    for (const auto& button : buttons) _clicks += button->OnClickEvent.Subscribe(this, &LanguageHelper::NextLanguage);
}

void LanguageHelper::OnEnable() {
    if (_languages.empty()) return;
    // The language may have changed while this was disabled, so the index is looked up again. If
    // the current one is not in the list, the index stays as it was.
    const auto current = std::ranges::find(_languages, Translations::CurrentLanguage().name);
    if (current != _languages.end()) _languageIndex = current - _languages.begin();
    Refresh();
}

void LanguageHelper::NextLanguage() {
    if (_languages.empty()) return;
    // After the last comes the first: with three languages, index 2 goes to 0.
    _languageIndex = (_languageIndex + 1) % _languages.size();
    Translations::SetLanguage(_languages[_languageIndex], /*remember=*/true, /*force=*/true);
    Refresh();
}

void LanguageHelper::Refresh() const {
    for (const auto& text : currentLanguageTexts) text->SetText(Translations::CurrentLanguage().name);
}

}  // namespace Generic
