#include "game/legacy_ui/battle/SavingNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/localization/Translations.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/DesignFrame.h"
#include "engine/ui/graphics/UITweens.h"
#include "game/meta/holder/SavingState.h"
#include "runtime/core/Convert.h"

namespace GameUI {
namespace {

std::string Translated(std::string_view key) {
    const std::string* text = Engine::Translations::Find(key);
    return text ? *text : std::string(key);
}

/// Whether the mouse's button or a finger is down, or was in this frame.
bool IsPressDown() {
    if (Engine::Input::GetMouseButton()) return true;
    return std::ranges::any_of(Engine::Input::Touches(), [](const Engine::Touch& touch) {
        return touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Cancelled;
    });
}

}  // namespace

void SavingNotice::OnEnable() {
    _fade.Kill();
    // Whatever was refused before it was enabled, as before the scene that holds it was loaded.
    const bool isRefused = GameMeta::SavingState::IsRefused();
    UpdateTexts();
    selfGroup->SetAlpha(isRefused ? 1 : 0);
    Cover(isRefused, true);
    _subscriptions += GameMeta::SavingState::Changed().Subscribe(this, &SavingNotice::OnSavingChanged);
    _subscriptions += Engine::Translations::Localized().Subscribe(this, &SavingNotice::UpdateTexts);
    _subscriptions += Engine::Screen::Resized().Subscribe([this](IVec2) { OnResized(); });
}

void SavingNotice::OnDisable() {
    _subscriptions.Clear();
    _fade.Kill();
    Cover(false, true);
}

void SavingNotice::Update() {
    if (_coveredPixels != _coverPixels && !IsPressDown()) Engine::Screen::CoverTop(_coveredPixels = _coverPixels);
}

void SavingNotice::OnSavingChanged() {
    UpdateTexts();
    const bool isRefused = GameMeta::SavingState::IsRefused();
    _fade.Kill();
    // The screens make room as soon as no press is down, and get it back once the notice is gone.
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
    hint->SetText(GameMeta::SavingState::Told("saving_refused", refusal->why));
}

void SavingNotice::Cover(bool isCovering, bool isAtOnce) {
    _isCovering = isCovering;
    // As many pixels as the bar is high in the design's units, at the scale that fits the design to the whole screen.
    const float scale = Engine::DesignFrame::ScaleFor(Vec2(Engine::Screen::Size()));
    _coverPixels = isCovering ? Saturate(std::ceil(bar->GetRect().height * scale)) : 0;
    strip->SetSize(Engine::Axis::Vertical, float(_coverPixels));
    edge->SetSize(Engine::Axis::Vertical, std::ceil(edgeHeight * scale));
    if (isAtOnce || !IsPressDown()) Engine::Screen::CoverTop(_coveredPixels = _coverPixels);
}

void SavingNotice::OnResized() {
    Cover(_isCovering, true);
}

}  // namespace GameUI
