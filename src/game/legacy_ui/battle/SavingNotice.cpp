#include "game/legacy_ui/battle/SavingNotice.h"

#include "engine/ui/graphics/UITweens.h"
#include "game/meta/holder/SavingState.h"

namespace GameUI {

void SavingNotice::OnEnable() {
    _fade.Kill();
    selfGroup->SetAlpha(GameMeta::SavingState::IsRefused() ? 1 : 0);
    _changes = GameMeta::SavingState::Changed().Subscribe(this, &SavingNotice::OnSavingChanged);
}

void SavingNotice::OnSavingChanged(bool isRefused) {
    _fade.Kill();
    // A paused battle stops scaled time, and the player must be told there too.
    _fade = Engine::TweenAlpha(*selfGroup, isRefused ? 1 : 0, fadeTime).SetUnscaledTime();
}

}  // namespace GameUI
