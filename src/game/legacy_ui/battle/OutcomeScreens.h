#pragma once

#include "game/legacy_ui/battle/PauseScreenBase.h"
#include "game/legacy_ui/resources/ResourceCost.h"

namespace GameUI {

/// Opens when the squad has fallen: revive it, dearer each time, or give up.
class DefeatScreen final : public PauseScreenBase<DefeatScreen> {
public:
    Buttons surrenderButtons;
    std::vector<Engine::Handle<ResourceCostButtonHelper>> reviveButtons;

    [[nodiscard]] std::string_view ScreenId() const override { return "DefeatScreen"; }

    void OnClickMenu() override;
    void OnClickRevive();

private:
    void OnInitialize() override;
    void OnShow() override;

    REFLECT(DefeatScreen, (Generic::BaseScreen), surrenderButtons, reviveButtons)
};

/// Opens when the level is won.
class VictoryScreen final : public PauseScreenBase<VictoryScreen> {
public:
    Buttons menuButtons;

    [[nodiscard]] std::string_view ScreenId() const override { return "VictoryScreen"; }

private:
    void OnInitialize() override;

    REFLECT(VictoryScreen, (Generic::BaseScreen), menuButtons)
};

/// Leads from a step of a level to the next. It does not open by itself: in the game, the shop does its work.
class StepCompleteScreen final : public PauseScreenBase<StepCompleteScreen> {
public:
    Engine::Handle<Generic::ButtonHelper> nextStepButton;
    Buttons menuButtons;

    [[nodiscard]] std::string_view ScreenId() const override { return "StepCompleteScreen"; }

    void OnClickMenu() override;
    void OnClickNextStep();

private:
    void OnInitialize() override;
    void OnShow() override;

    REFLECT(StepCompleteScreen, (Generic::BaseScreen), nextStepButton, menuButtons)
};

}  // namespace GameUI
