#pragma once

#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

struct VersionWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Unless set, the first on its object or below.
    Engine::Handle<Engine::Label> label;

    void OnContentLoaded() override;

    REFLECT(VersionWidgetLayout, (Infrastructure::UIBaseLayout), label)
};

/// The line that names the game's version and platform.
class VersionWidget final : public Infrastructure::UIWidgetOf<VersionWidgetLayout> {
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _localizationAssigner.Dispose(); }

    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
