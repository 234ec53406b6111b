/*
 * Shows the level's time as a filling bar, as text and as icons along the bar. The bar and the
 * text follow the time event while they are enabled; the icons are placed when a battle starts and
 * again when the resolution changes. The bar and the icons divide by the same win time, so the
 * fill reaches an icon at the moment that it marks.
 */
#include "game/legacy_ui/hud/TimePanels.h"

#include <fmt/format.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/time/TimeStatePart.h"
#include "game/config/levels/MobGeneratorConfig.h"
#include "game/legacy_ui/base/layout/UiExt.h"
#include "game/legacy_ui/hud/BattleQueries.h"
#include "generic/events/EngineEventHandler.h"
#include "runtime/core/Convert.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

/// 0 for a level without a length, and between two battles.
float WinTime() {
    const auto* time = ServiceLocator<TimeStatePart>::Instance();
    return time ? time->WinTime() : 0;
}

}  // namespace

void TimeBarPanel::OnTimeChanged(float currentTime) const {
    const float winTime = WinTime();
    // With a win time of 120, 30 seconds fill 0.25 of the bar. The test also keeps zero out of the
    // division.
    barImage->SetFillAmount(winTime > 0 ? currentTime / winTime : 1);
}

void TimeBarPanel::OnEnable() {
    barImage->SetFillAmount(0);
    _time = TimeStatePart::TimeChangedEvent().Subscribe(this, &TimeBarPanel::OnTimeChanged);
}

void TimeTextPanel::OnTimeChanged(float currentTime) {
    const int seconds = Saturate(currentTime);
    // The label is formatted again only when the whole second changes, however often the event
    // comes.
    if (std::exchange(_currentSeconds, seconds) != seconds) Write(seconds);
}

void TimeTextPanel::OnEnable() {
    Write(0);
    _time = TimeStatePart::TimeChangedEvent().Subscribe(this, &TimeTextPanel::OnTimeChanged);
}

void TimeTextPanel::Write(int seconds) const {
    // Minutes wrap after an hour: 3725 seconds give 62 % 60 = 2 and 5, so "02:05".
    timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void TimeBarEventPanel::Initialize() {
    // Emptied before the early return, so that a level without a length keeps no icons from an
    // earlier run.
    eventIconAllocator.SetupLenght(0);
    const float winTime = WinTime();
    if (winTime <= 0) return;

    // A root 60 high with a basePanelHeight of 40 turns a 20 by 20 template into icons of 30 by
    // 30.
    const float scale = eventIconAllocator.contentRoot->Size().y / basePanelHeight;
    const Vec2 size = eventIconAllocator.contentTemplate->GetRectTransform().Size() * scale;
    for (const GeneratorEvent& event : ServiceLocator<const MobGeneratorConfig>::Require().events) {
        if (!event.timeBarIcon) continue;

        Engine::Image& icon = eventIconAllocator.Allocate();
        icon.SetSprite(event.timeBarIcon);
        // With the pivot in the middle, the icon is centred on its moment: 30 of 120 seconds lies
        // at 0.25 of the width.
        icon.GetRectTransform().SetPivot(Vec2(0.5f));
        Generic::UiExt::SetAnchorPosition(icon.GetRectTransform(), {event.beginTime / winTime, 0.5f}, size);
    }
    eventIconAllocator.SetActiveAll();
}

void TimeBarEventPanel::OnEnable() {
    const Action initialize(this, &TimeBarEventPanel::Initialize);
    _subscriptions += BattleQueries::SubscribeStart(initialize);
    _subscriptions += Generic::EngineEventHandler::ResolutionChangedEvent().SubscribeScoped(initialize);
}

}  // namespace GameUI
