/*
 * Plays a demo battle for the shown spell and switches between a spinner and a joystick. ShowDemo
 * asks for the battle and turns the spinner on, and OnLoaded reveals the picture and hands over to
 * the joystick. An update of the same spell waits for the spinner to go and then runs ShowDemo
 * again. Hiding stops the demo and drops any restart that still waits.
 */
#include "game/screens/spell_widgets/SpellDemoWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/client/CharacterClientModel.h"
#include "game/client/GameService.h"
#include "game/client/SpellService.h"

using namespace Game;
using namespace Infrastructure;
using Corvantis::ServiceLocator;

namespace GameUI {

void SpellDemoWidget::OnInitialized() {
    _game = &ServiceLocator<GameService>::Get();
    _service = &ServiceLocator<SpellService>::Get();
}

void SpellDemoWidget::OnLayoutInstalled() {
    CreateWidget(_spinner, Layout().spinner);
    CreateWidget(_joystick, Layout().joystick);
    KeepWithLayout(_joystick->Updated.Subscribe([](Vec2 axes) {
        // Looked up for each movement, and skipped while there is no input system.
        if (auto* input = ServiceLocator<GameLogic::PlayerInputSystem>::Instance()) input->SetMovementInput(axes);
    }));
}

void SpellDemoWidget::OnShow(Args&) {
    ShowDemo();
    _upgrades = _service->Updated.Subscribe(this, &SpellDemoWidget::OnSpellUpdated);
}

void SpellDemoWidget::OnHide(Args&) {
    _game->TryStopDemo();
    StopFollowingUpgrades();
}

void SpellDemoWidget::ShowDemo() {
    SetLoading(true);
    // Only here: through a restart the last picture stays, which spares a flash.
    if (!Spell()) return Layout().rawImage->GetSceneObject().SetActive(false);

    // The level is copied at the start, so a running demo does not notice an upgrade and has to be
    // started again.
    const GameLogic::SpellShowCaseContext context{.spellMetaLevel = Spell()->Level(),
                                                  .characterSelectedIndex = Require(Character(), "character").Index(),
                                                  .metaUpgradeLine = Spell()->MetaUpgradeLine()};
    const bool isAccepted = _game->PlayDemo({.spellShowCaseContext = context}, {this, &SpellDemoWidget::OnLoaded});
    // Set both ways, so an accepted request brings back an object that a refused one turned off.
    Layout().GetSceneObject().SetActive(isAccepted);
}

void SpellDemoWidget::OnLoaded() {
    // A battle that is asked for during a load takes over that load, and its callback with it.
    if (!HasLayout() || _game->Mode() != GameMode::Demo) return;
    Layout().rawImage->GetSceneObject().SetActive(true);
    SetLoading(false);
}

void SpellDemoWidget::SetLoading(bool isLoading) const {
    _spinner->SetActive(isLoading);
    _joystick->SetActive(!isLoading);
}

void SpellDemoWidget::OnSpellUpdated(const SpellClientModel& spell) {
    if (&spell != Spell()) return;
    // A newer update replaces the restart that waits, so two quick upgrades lead to one restart.
    _restart.Clear();
    _restart.Run(RestartOnceLoaded());
}

Task<> SpellDemoWidget::RestartOnceLoaded() {
    co_await _spinner->WaitUntilIsNotVisible();
    ShowDemo();
}

void SpellDemoWidget::StopFollowingUpgrades() {
    _upgrades.Dispose();
    _restart.Clear();
}

}  // namespace GameUI
