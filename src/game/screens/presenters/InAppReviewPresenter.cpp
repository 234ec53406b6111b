/*
 * Decides when the player is asked for a review and remembers when they agreed. A victory or an
 * InAppReviewMessage leads to Request, which lets FindObstacle look for a reason against asking
 * and otherwise shows a dialog. Only the dialog's confirm callback requests the review and saves
 * the time from which the next delay is counted.
 */
#include "game/screens/presenters/InAppReviewPresenter.h"

#include <optional>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/config/levels/LevelConfig.h"
#include "game/messages/Messages.h"
#include "game/screens/dialog/ContextDialogPopup.h"
#include "generic/text/TimeExt.h"
#include "infrastructure/app/AppManager.h"
#include "infrastructure/app/InAppReviewManager.h"
#include "infrastructure/app/LocalSave.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {
namespace {

// Empty when nothing is saved or when loading throws an Exception. FindObstacle takes both as
// "never asked before" and lets the dialog appear.
std::optional<DateTime> LastRequestTime() {
    if (!LocalSave::Has(InAppReviewPresenter::SAVE_KEY)) return std::nullopt;
    try {
        return LocalSave::Load(InAppReviewPresenter::SAVE_KEY, DateTime());
    } catch (const Exception&) {
        // A damaged preference must not break the victory that brought us here.
        return std::nullopt;
    }
}

std::string DurationLabel(double seconds) {
    return Generic::TimeExt::ToLabel(static_cast<float>(seconds), /*useSpace=*/false);
}

}  // namespace

void InAppReviewPresenter::OnInitialize() {
    if (InAppReviewManager::IsSupport()) Subscribe<GameLogic::VictoryMessage>({this, &InAppReviewPresenter::OnVictory});
    // Subscribed on every platform, unlike the victory, so that an unsupported one still answers
    // the command with a logged reason.
    Subscribe<InAppReviewMessage>([this](const InAppReviewMessage&) { Request(/*skipDelay=*/true); });
}

// Levels are compared by name, not by address. With no level in the settings or in the message
// nothing is asked.
void InAppReviewPresenter::OnVictory(const GameLogic::VictoryMessage& message) {
    const GameLogic::LevelConfig* level = Settings().level;
    if (level && message.levelConfig && level->Name() == message.levelConfig->Name()) Request(/*skipDelay=*/false);
}

void InAppReviewPresenter::Request(bool skipDelay) {
    if (const std::string obstacle = FindObstacle(skipDelay); !obstacle.empty()) {
        QLog::LogWarning(this, "In App Review request result: " + obstacle);
        // A missing level is logged but does not stop the dialog. OnVictory has already ruled that
        // case out, so only the message gets past here with it.
        if (obstacle != NOT_ACTIVE_ERROR) return;
    }
    ServiceLocator<UIPopupsDispatcher>::Require().Show<GameUI::ContextDialogPopup>(GameUI::ContextDialogArgs{
        .title = Localization::Get(Settings().titleLocKey, ""),
        .message = Localization::Get(Settings().messageLocKey, ""),
        .confirmLabel = Text::ToUpper(Localization::Get(Settings().buttonLocKey)),
        .confirmCallback = {this, &InAppReviewPresenter::OnConfirm},
    });
}

std::string InAppReviewPresenter::FindObstacle(bool skipDelay) const {
    if (!InAppReviewManager::IsSupport())
        return Text::Format("In App Review not supported (platform: {0})", AppManager::GetStorePlatform());
    if (!Settings().Active()) return std::string(NOT_ACTIVE_ERROR);

    const std::optional<DateTime> last = skipDelay ? std::nullopt : LastRequestTime();
    if (!last) return {};
    const double passed = (DateTime::UtcNow() - *last).TotalSeconds();
    // With a delay of 86400 seconds, 3600 passed gives a refusal that names both times, while
    // exactly 86400 lets the request through.
    if (passed >= Settings().delay) return {};
    return "Delay (passed:" + DurationLabel(passed) + ", delay:" + DurationLabel(Settings().delay) + ")";
}

void InAppReviewPresenter::OnConfirm() const {
    InAppReviewManager::RequestReview(Settings().useStorePage);
    // Saved without looking at the outcome of the request, so the delay runs from the player's
    // "yes".
    LocalSave::Save(SAVE_KEY, DateTime::UtcNow());
}

}  // namespace Game
