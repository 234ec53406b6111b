#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/daily_reward/DailyRewardScroll.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace GameUI {

struct DailyRewardWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Infrastructure::LocalizeText> title;
    Engine::Handle<Infrastructure::LocalizeText> description;
    /// Optional.
    Engine::Handle<PlayerResourceGroupWidgetLayout> playerResourceGroup;
    Engine::Handle<Infrastructure::UIScrollLayout> scroll;
    /// Claims every day that can be.
    Engine::Handle<Engine::Button> claim;
    Engine::Handle<Infrastructure::LocalizeText> claimText;

    REFLECT(DailyRewardWindowLayout, (Infrastructure::UIBaseWindowLayout), title, description, playerResourceGroup,
            scroll, claim, claimText)
};

struct DailyRewardWindowArgs {
    /// For a window that opens over another currency bar: its own then neither comes nor goes by an animation.
    bool disablePlayerResourceAnimation = false;

    bool operator==(const DailyRewardWindowArgs&) const = default;
};

/// The calendar of daily rewards. It closes itself soon after nothing is left to claim.
class DailyRewardWindow final : public Infrastructure::UIWindow<DailyRewardWindowLayout, DailyRewardWindowArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return WindowType::DAILY_REWARD; }

private:
    void OnSetupDefaultAnimator() override;
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args& args) override;

    void ShowDays();
    void UpdateClaimButton();

    void OnDayUpdated(const Game::RewardDayClientModel&) { UpdateClaimButton(); }
    void OnDayClicked(DailyRewardScroll&, DailyRewardScrollItem& item);
    void OnClaimClicked();

    Game::DailyRewardService* _service = nullptr;
    std::shared_ptr<PlayerResourceGroupWidget> _playerResourceGroup;
    std::shared_ptr<DailyRewardScroll> _scroll;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    Subscription _dayChanges;
};

}  // namespace GameUI
