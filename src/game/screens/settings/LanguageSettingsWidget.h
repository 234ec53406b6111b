#pragma once

#include <string>
#include <vector>

#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

/// A button that names the current language, untranslated, and goes on to the next.
class LanguageSettingsWidget final : public Infrastructure::UIWidgetOf<Infrastructure::UILabeledButton> {
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnShow() override;
    void OnClicked();
    void UpdateText() const;

    std::vector<std::string> _languages;
    int _languageIndex = 0;
};

}  // namespace GameUI
