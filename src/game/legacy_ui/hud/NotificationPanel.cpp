/*
 * Shows a translated line by fading its canvas group in, and starts a routine that fades it out
 * later. Spawned objects whose config asks for it take the same path, with a fixed text and time.
 */
#include "game/legacy_ui/hud/NotificationPanel.h"

#include "engine/ui/graphics/UITweens.h"
#include "game/battle/interactions/InteractionObjectGeneratorStatePart.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/legacy_ui/hud/BattleQueries.h"
#include "infrastructure/localization/LocalizationId.h"

using GameLogic::InteractionObjectGeneratorStatePart;

namespace GameUI {

void NotificationPanel::Show(std::string textId, float timeToShow) {
    titleText->SetText(Infrastructure::LocalizationId::Create(std::move(textId)).GetTranslation());
    FadeTo(1, showAnimationTime);
    StartRoutine(HideAfter(timeToShow));
}

void NotificationPanel::Hide(bool instant) {
    if (!instant) return FadeTo(0, hideAnimationTime);
    // A fade still running would go on changing the alpha set below.
    _fade.Kill();
    selfGroup->SetAlpha(0);
}

void NotificationPanel::OnEnable() {
    Hide(true);
    _spawns = InteractionObjectGeneratorStatePart::InteractionObjectSpawned().Subscribe(
        this, &NotificationPanel::OnObjectSpawned);
}

void NotificationPanel::OnObjectSpawned(Corvantis::Entity object) {
    if (BattleQueries::ConfigOf(object).showUiNotification) Show(std::string(OBJECT_TEXT_ID), OBJECT_SHOW_TIME);
}

void NotificationPanel::FadeTo(float alpha, float duration) {
    // One fade at a time: an old one would pull the alpha towards its own goal.
    _fade.Kill();
    _fade = Engine::TweenAlpha(*selfGroup, alpha, duration);
}

Engine::Routine NotificationPanel::HideAfter(float seconds) {
    // The wait includes the fade-in: of 2.2 seconds with a fade of 0.4, about 1.8 are at full
    // strength.
    co_yield {.seconds = seconds};
    Hide(false);
}

}  // namespace GameUI
