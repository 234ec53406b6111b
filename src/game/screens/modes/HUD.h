#pragma once

#include "game/screens/common/EntryIds.h"
#include "infrastructure/ui/controls/JoystickWidget.h"
#include "infrastructure/ui/screens/UIScreen.h"

namespace GameUI {

struct HUDLayout final : Infrastructure::UIBaseScreenLayout {
    /// Optional: the `GameScreen` may bring its own instead.
    Engine::Handle<Infrastructure::JoystickWidgetLayout> joystick;

    REFLECT(HUDLayout, (Infrastructure::UIBaseScreenLayout), joystick)
};

/// The screen of a battle. It brings the `GameScreen`, which holds the displays, up and down with itself.
class HUD final : public Infrastructure::UIScreen<HUDLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return ScreenType::HUD; }

private:
    void OnLayoutInstalled() override;
    void OnBeganOpening() override;
    void OnEndedClosing() override;
};

}  // namespace GameUI
