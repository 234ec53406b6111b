/*
 * Lets one button step through the enabled languages. The list is taken once at initialization,
 * and `_languageIndex` carries the place in it from OnShow to the clicks.
 */
#include "game/screens/settings/LanguageSettingsWidget.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/localization/Localization.h"
#include "runtime/core/Convert.h"

using namespace Infrastructure;

namespace GameUI {

void LanguageSettingsWidget::OnInitialized() {
    _languages = Localization::GetAllLanguages(/*skipDisabled=*/true);
}

void LanguageSettingsWidget::OnLayoutInstalled() {
    KeepWithLayout(Layout().button->Clicked.Subscribe(this, &LanguageSettingsWidget::OnClicked));
}

void LanguageSettingsWidget::OnShow() {
    const auto current = std::ranges::find(_languages, Localization::CurrentLanguage());
    // A current language that is not in the list, such as a disabled one, leaves the index as it
    // was.
    if (current != _languages.end()) _languageIndex = static_cast<int>(current - _languages.begin());
    UpdateText();
}

void LanguageSettingsWidget::OnClicked() {
    if (_languages.empty()) return;
    // Wraps round at the end: with three languages, index 2 goes to 0. An empty list must be
    // turned away first, as the remainder would divide by zero.
    _languageIndex = (_languageIndex + 1) % CountOf(_languages);
    Localization::SetLanguage(_languages[_languageIndex], /*rememberLanguage=*/true, /*force=*/true);
    UpdateText();
}

void LanguageSettingsWidget::UpdateText() const {
    // Read back from Localization and not from the list, so the label shows the language in force.
    Layout().label->SetText(Localization::CurrentLanguage());
}

}  // namespace GameUI
