#pragma once

#include "corvantis/messaging/Messenger.h"
#include "game/legacy_ui/base/screens/OpenScreenHelper.h"
#include "game/legacy_ui/level_up/PausingScreen.h"
#include "game/messages/Messages.h"

namespace GameUI {

/// Stops the battle, and has nothing on it: the settings are a window now.
class SettingsScreen final : public PausingScreen<SettingsScreen> {
public:
    [[nodiscard]] std::string_view ScreenId() const override { return "SettingsScreen"; }

    REFLECT(SettingsScreen, (Generic::BaseScreen))
};

/// Has its buttons ask for that window.
class OpenSettingsHelper final : public Generic::OpenScreenHelper<SettingsScreen> {
    void OnClick() override { Corvantis::Messenger::Send(LegacyOpenSettingsMessage{}); }

    REFLECT(OpenSettingsHelper, (Generic::OpenScreenHelperBase))
};

}  // namespace GameUI
