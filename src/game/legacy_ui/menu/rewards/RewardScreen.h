#pragma once

#include <vector>

#include "engine/ui/controls/SnapPager.h"
#include "game/legacy_ui/menu/rewards/RewardPanelHelper.h"

namespace GameUI {

/// The older menu's calendar of daily rewards. It is built at the end of the frame in which it is enabled, and after
/// that only a claimed block changes. It is no `BaseScreen`, so nothing announces it.
class RewardScreen final : public Engine::Component {
public:
    /// The seconds for which the claimed days are still seen.
    float claimAllCloseDelay = 0.3f;
    std::vector<Engine::Handle<Generic::ButtonHelper>> claimAllButtons;
    std::vector<Engine::Handle<Generic::ButtonHelper>> closeButtons;
    Engine::Handle<Engine::SnapPager> rewardPanelsScrollSnap;
    Generic::ContentAllocator<Engine::RectTransform, RewardPanelHelper> rewardPanelAllocator;

    /// Shows it if a day can be claimed, and else hides it.
    void ShowIfNecessary() const;
    void Hide() const { GetSceneObject().SetActive(false); }
    void ClaimAll() const;
    /// Opens on the last day that can be claimed, or else on the present one.
    void UpdateContent();

private:
    void Awake() override;
    void OnEnable() override;

    /// Returns, for each page, the first day after it.
    std::vector<int> FillPages(std::span<const RewardList> days);
    void HighlightPagesUpTo(int lastPage) const;

    Subscriptions _clicks;

    REFLECT(RewardScreen, (Engine::Component), claimAllCloseDelay, claimAllButtons, closeButtons,
            rewardPanelsScrollSnap, rewardPanelAllocator)
};

}  // namespace GameUI
