#pragma once

#include <string>

#include "game/screens/presenter/BasePresenter.h"
#include "infrastructure/content/ContentAsset.h"

namespace GameLogic {
struct LevelConfig;
struct VictoryMessage;
}  // namespace GameLogic

namespace Game {

struct InAppReviewPresenterSettings {
    /// The level whose victory brings the question up. Without one, only a developer command does.
    const GameLogic::LevelConfig* level = nullptr;
    /// The least seconds between two confirmed requests.
    int delay = 0;
    std::string titleLocKey;
    std::string messageLocKey;
    std::string buttonLocKey;
    /// Whether the game's page in the store opens when the store's own dialog fails.
    bool useStorePage = false;

    [[nodiscard]] bool Active() const { return level != nullptr; }

    REFLECT(InAppReviewPresenterSettings, (), level, delay, titleLocKey, messageLocKey, buttonLocKey, useStorePage)
};

struct InAppReviewPresenterSettingsAsset final : Infrastructure::SingleContentEntryAsset<InAppReviewPresenterSettings> {
    REFLECT(InAppReviewPresenterSettingsAsset, (Infrastructure::SingleContentEntryAsset<InAppReviewPresenterSettings>))
};

/// Asks the player to review the game. Only a "yes" starts the delay: whoever closes the dialog is asked again.
class InAppReviewPresenter final : public BasePresenterOf<InAppReviewPresenterSettings> {
public:
    static constexpr const char* SAVE_KEY = "InAppReview/LastRequest";
    static constexpr std::string_view NOT_ACTIVE_ERROR = "In App Review not active (level not selected)";

private:
    void OnInitialize() override;

    void OnVictory(const GameLogic::VictoryMessage& message);
    void Request(bool skipDelay);
    /// Why it may not ask now; empty when it may.
    [[nodiscard]] std::string FindObstacle(bool skipDelay) const;
    void OnConfirm() const;

    REFLECT(InAppReviewPresenter, (BasePresenter))
};

}  // namespace Game
