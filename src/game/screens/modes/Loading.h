/*
 * Declares the loading screen and its layout. Its widgets and text are set up once per layout,
 * with no work at each show.
 */
#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/common/VersionWidget.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/screens/UIScreen.h"

namespace GameUI {

struct LoadingLayout final : Infrastructure::UIBaseScreenLayout {
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;
    // Required: it is dereferenced without a check when the layout is installed.
    Engine::Handle<Infrastructure::LocalizeText> label;
    Engine::Handle<VersionWidgetLayout> version;

    REFLECT(LoadingLayout, (Infrastructure::UIBaseScreenLayout), spinner, label, version)
};

/// The default screen: it is up whenever no other one is.
class Loading final : public Infrastructure::UIScreen<LoadingLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return ScreenType::LOADING; }

private:
    void OnLayoutInstalled() override;
    // The label goes away with the layout, so its localization has to be let go here.
    void OnLayoutCleared() override { _localizationAssigner.Dispose(); }

    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
