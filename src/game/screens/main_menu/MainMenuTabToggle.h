/*
 * Describes one button of the menu's navigation and the toggle group made of such buttons. The
 * arguments carry both what the base toggle shows and the indicators, which the button hands on to
 * its marker widget.
 */
#pragma once

#include "game/screens/widgets/GameIndicatorWidget.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "infrastructure/ui/controls/UIToggleGroup.h"

namespace GameUI {

struct MainMenuTabToggleLayout final : Infrastructure::UIToggleButton {
    Engine::Handle<IndicatorWidgetLayout> indicator;
    Engine::Handle<Infrastructure::SortingOverrider> sortingOverrider;

    REFLECT(MainMenuTabToggleLayout, (Infrastructure::UIToggleButton), indicator, sortingOverrider)
};

struct MainMenuTabToggleArgs {
    // `MainMenu` leaves this false for all its buttons and picks the start tab through the group
    // instead.
    bool isOn = false;
    bool notInteractable = false;
    const Engine::Sprite* icon = nullptr;
    Infrastructure::SharedLocArgs labelLocArgs;
    Corvantis::EnumMask<GameIndicatorType> indicators;

    // The icon is compared by address, so equal arguments name the same sprite object.
    bool operator==(const MainMenuTabToggleArgs&) const = default;
};

/// One button of the menu's navigation, with a marker for what wants attention behind it.
class MainMenuTabToggle final
    : public Infrastructure::UIToggleWidgetOf<MainMenuTabToggleLayout, MainMenuTabToggleArgs> {
    void OnLayoutInstalled() override;
    void OnShow(Args& args) override;

    std::shared_ptr<GameIndicatorWidget> _indicator;
};

using MainMenuTabToggleGroup = Infrastructure::UIToggleGroupOf<MainMenuTabToggle>;

}  // namespace GameUI
