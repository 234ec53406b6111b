/*
 * Reports screens and windows by sending an event named after their id. Dispatcher screens send
 * only a shown event, while dispatcher windows and legacy screen messages share `OnWindowShown`
 * and `OnWindowHidden`. These two meet in `_timeOnShowed`: the first stores the opening moment
 * under the id, and the second works out the open time from it, so both must get the same id.
 */
#include "game/analytics/aggregators/UIAnalyticsAggregator.h"

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/utilities/StringExt.h"
#include "engine/scene/Time.h"
#include "game/analytics/aggregators/AnalyticsConsts.h"
#include "game/messages/Messages.h"
#include "generic/text/TimeExt.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace Generic;
using namespace Infrastructure;

namespace Game {
namespace {

std::string EventName(const std::string& id, const char* suffix) {
    return id + "_" + suffix;
}

/// Each of these has a widget screen or window that is reported in its place.
bool IsSkipped(std::string_view className) {
    return className == "GameScreen" || className == "MenuScreen" || className == "SettingsScreen";
}

}  // namespace

void UIAnalyticsAggregator::OnInitialize() {
    Keep(ServiceLocator<UIScreenDispatcher>::Require().Showed.Subscribe(
        [this](IScreen& screen) { Send(EventName(screen.EntryId(), AnalyticsEventType::SCREEN_SHOWN)); }));

    UIWindowDispatcher& windows = ServiceLocator<UIWindowDispatcher>::Require();
    Keep(windows.Shown.Subscribe([this](IWindow& window) { OnWindowShown(window.EntryId()); }));
    Keep(windows.Hidden.Subscribe([this](IWindow& window) { OnWindowHidden(window.EntryId()); }));

    Subscribe<ShowScreenMessage>([this](const ShowScreenMessage& message) {
        // Tested on the full class name, before `GetId` cuts it: "GameScreen" would no longer
        // match as "Game".
        if (!IsSkipped(message.id)) OnWindowShown(LegacyScreenExt::GetId(message.id));
    });
    Subscribe<HideScreenMessage>([this](const HideScreenMessage& message) {
        if (!IsSkipped(message.id)) OnWindowHidden(LegacyScreenExt::GetId(message.id));
    });
}

void UIAnalyticsAggregator::OnWindowShown(const std::string& id) {
    // Showing an id again restarts its time, so two open windows with one id share the later
    // start.
    _timeOnShowed[id] = Engine::Time::UnscaledTime();
    Send(EventName(id, AnalyticsEventType::WINDOW_SHOWN));
}

void UIAnalyticsAggregator::OnWindowHidden(const std::string& id) {
    // One that was never seen to open counts from the start of the run.
    const float openTime = Engine::Time::UnscaledTime() - _timeOnShowed[id];
    // Shown at 12 s and hidden at 30 s, a window reports 18 s as a label.
    Send(EventName(id, AnalyticsEventType::WINDOW_HIDDEN),
         {{AnalyticsConsts::SCREEN_TIME, TimeExt::ToLabel(openTime, /*useSpace=*/false)}});
}

std::string LegacyScreenExt::GetId(std::string_view className) {
    return Corvantis::StringExt::Remove(className, "Screen");
}

}  // namespace Game
