#pragma once

#include <span>

#include "game/config/common/RewardConfig.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/resources/ResourcePanels.h"
#include "game/legacy_ui/resources/TranslatedComponent.h"

namespace GameUI {

/// What one day gives. The rules own the rewards.
using RewardList = std::span<const Ostrevan::Reward>;

/// One day of the reward calendar. Its background goes by its rarest reward.
class RewardBlockHelper final : public TranslatedComponent {
public:
    Color unclaimedTextColor = Color::White();
    Color claimedTextColor = Color::White();
    Color unclaimedIconColor = Color::White();
    Color claimedIconColor = Color::White();

    Generic::LinkedText dayText;
    CountIconAllocator rewardsAllocator;
    /// Takes the backgrounds made for large blocks.
    bool isLarge = false;
    Engine::Handle<Engine::SceneObject> receivedMark;
    Engine::Handle<Engine::Image> background;
    /// Stands in for `background` while the day can be claimed.
    Engine::Handle<Engine::Image> highlightedBackground;
    Engine::Handle<Generic::ButtonHelper> claimButton;

    void Show(RewardList rewards, int dayIndex);
    /// Changes nothing when the rules refuse it.
    void Claim() const;

    void UpdateText() override { dayText.SetText(_dayIndex + 1); }

private:
    void Awake() override { _clicks = claimButton->OnClickEvent.Subscribe(this, &RewardBlockHelper::Claim); }

    /// Returns the highest rarity among them.
    GameMeta::RewardRarity ShowRewards(RewardList rewards);
    void ShowClaimed(bool isClaimed) const;
    void SetupBackground(GameMeta::RewardRarity rarity) const;
    void SetupClaimAvailability(bool isAvailable) const;

    int _dayIndex = 0;
    Subscription _clicks;

    REFLECT(RewardBlockHelper, (TranslatedComponent), unclaimedTextColor, claimedTextColor, unclaimedIconColor,
            claimedIconColor, dayText, rewardsAllocator, isLarge, receivedMark, background, highlightedBackground,
            claimButton)
};

}  // namespace GameUI
