/*
 * Pairs a reflected layout of handles with the popup that fills it. The window creates its widgets
 * when the layout is installed, and disposes its text assigner when the layout is cleared, so that
 * no assignment outlasts the label it writes to. It takes no arguments of its own.
 */
#pragma once

#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace Infrastructure {
class UIGroupLayout;
class UILabeledButton;
}  // namespace Infrastructure

namespace GameUI {

// A declaration is enough, since the layout holds only a handle to it.
struct VersionWidgetLayout;

struct SettingsWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Infrastructure::UILabeledButton> changeLanguage;
    Engine::Handle<VersionWidgetLayout> version;
    Engine::Handle<Infrastructure::UIGroupLayout> mixers;

    // A field added to the layout must be named here as well, or reflection does not see it.
    REFLECT(SettingsWindowLayout, (Infrastructure::UIBaseWindowLayout), title, changeLanguage, version, mixers)
};

/// The language, a volume for each configurable mixer group, and the game's version.
class SettingsWindow final : public Infrastructure::UIWindow<SettingsWindowLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override;

private:
    void OnSetupDefaultAnimator() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _localizationAssigner.Dispose(); }

    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
