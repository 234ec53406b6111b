#include "game/legacy_ui/battle/SavingNotice.h"

#include <cmath>

#include "engine/localization/Translations.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/DesignFrame.h"
#include "engine/ui/graphics/UITweens.h"
#include "game/meta/holder/SavingState.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Text.h"

namespace GameUI {
namespace {

using Cause = WriteRefusal::Cause;

const char* HintKey(Cause cause) {
    switch (cause) {
        case Cause::NoSpace: return "saving_refused_no_space";
        case Cause::NotPermitted: return "saving_refused_not_permitted";
        case Cause::InTheWay: return "saving_refused_in_the_way";
        case Cause::Unknown: break;
    }
    return "saving_refused_unknown";
}

std::string Translated(std::string_view key) {
    const std::string* text = Engine::Translations::Find(key);
    return text ? *text : std::string(key);
}

}  // namespace

void SavingNotice::OnEnable() {
    _fade.Kill();
    // Whatever was refused before it was enabled, as before the scene that holds it was loaded.
    const bool isRefused = GameMeta::SavingState::IsRefused();
    UpdateTexts();
    selfGroup->SetAlpha(isRefused ? 1 : 0);
    Cover(isRefused);
    _subscriptions += GameMeta::SavingState::Changed().Subscribe(this, &SavingNotice::OnSavingChanged);
    _subscriptions += Engine::Translations::Localized().Subscribe(this, &SavingNotice::UpdateTexts);
    _subscriptions += Engine::Screen::Resized().Subscribe([this](IVec2) { OnResized(); });
}

void SavingNotice::OnDisable() {
    _subscriptions.Clear();
    _fade.Kill();
    Cover(false);
}

void SavingNotice::OnSavingChanged() {
    UpdateTexts();
    const bool isRefused = GameMeta::SavingState::IsRefused();
    _fade.Kill();
    // The screens make room at once, and get it back once the notice is gone.
    if (isRefused) Cover(true);
    // By the clock, not by the battle's time, which a developer's command runs from half to twenty times as fast: the
    // disk is no part of the battle. A pause holds back the battle's ticks and leaves that time running.
    _fade = Engine::TweenAlpha(*selfGroup, isRefused ? 1 : 0, fadeTime).SetUnscaledTime();
    if (!isRefused) _fade.OnComplete([this] { Cover(false); });
}

void SavingNotice::UpdateTexts() {
    const auto& refusal = GameMeta::SavingState::Current();
    if (!refusal) return;
    title->SetText(Translated(refusal->isProgress ? "saving_refused" : "saving_refused_settings"));
    hint->SetText(Text::Replace(Translated(HintKey(refusal->why.cause)), "{where}", refusal->why.where.string()));
}

void SavingNotice::Cover(bool isCovering) {
    _isCovering = isCovering;
    // As many pixels as the bar is high in the design's units, at the scale that fits the design to the whole screen.
    const float scale = Engine::DesignFrame::ScaleFor(Vec2(Engine::Screen::Size()));
    const int pixels = isCovering ? Saturate(std::ceil(bar->GetRect().height * scale)) : 0;
    strip->SetSize(Engine::Axis::Vertical, float(pixels));
    Engine::Screen::CoverTop(pixels);
}

void SavingNotice::OnResized() {
    if (_isCovering) Cover(true);
}

}  // namespace GameUI
