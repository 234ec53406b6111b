#pragma once

#include "game/screens/widgets/LabeledIconWidget.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"
#include "infrastructure/ui/widgets/UIGroup.h"

namespace Game {
class DailyRewardService;
class RewardDayClientModel;
}  // namespace Game

namespace GameUI {

struct DailyRewardScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    /// Its label names the day.
    Engine::Handle<Infrastructure::UILabeledButton> claim;
    Engine::Handle<Infrastructure::UIGroupLayout> rewards;
    /// Shows the highest rarity among the day's rewards.
    Engine::Handle<Engine::Image> background;
    /// Shown once the day is claimed.
    Engine::Handle<Engine::SceneObject> mark;

    REFLECT(DailyRewardScrollItemLayout, (Infrastructure::UIScrollItemLayout), claim, rewards, background, mark)
};

struct DailyRewardScrollItemArgs {
    const Game::RewardDayClientModel* model = nullptr;
    int Index = 0;

    bool operator==(const DailyRewardScrollItemArgs&) const = default;
};

/// One day of the calendar: claimed, ready to claim, or still to come.
class DailyRewardScrollItem final
    : public Infrastructure::UIScrollListItem<DailyRewardScrollItemLayout, DailyRewardScrollItemArgs> {
public:
    static constexpr const char* LABEL_FORMAT = "x{0}";

    /// Only while its day can be claimed.
    Event<DailyRewardScrollItem&> Clicked;

    [[nodiscard]] const Game::RewardDayClientModel* Model() const { return GetArgs().model; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _dayChanges.Dispose(); }

    void ShowRewards(const Game::RewardDayClientModel& day);
    void UpdateByClaim(const Game::RewardDayClientModel& day);
    void OnClaimClicked() { Clicked.Invoke(*this); }

    Game::DailyRewardService* _service = nullptr;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    std::shared_ptr<Infrastructure::UIGroup<LabeledIconWidget>> _rewards;
    Subscription _dayChanges;
};

}  // namespace GameUI
