#pragma once

#include "game/legacy_ui/base/highlights/HighlightHelper.h"
#include "game/legacy_ui/resources/ResourcePanels.h"

/// What the level of the run, or else the one chosen on the map, has to give. Each fills itself when it is enabled.
namespace GameUI {

/// The rewards for winning it.
class VictoryRewardPanelHelper final : public Engine::Component {
public:
    /// Optional: lit when there are any.
    Engine::Handle<Generic::HighlightHelper> showRewardsHighlight;
    CountIconAllocator rewardAllocator;

private:
    void OnEnable() override;

    REFLECT(VictoryRewardPanelHelper, (Engine::Component), showRewardsHighlight, rewardAllocator)
};

/// An icon for each resource that its objects give.
class CurrentLevelResourcePanelHelper final : public Engine::Component {
public:
    /// Optional: lit when there are any.
    Engine::Handle<Generic::HighlightHelper> showResourcesHighlight;
    Generic::ContentAllocator<Engine::RectTransform, Engine::Image> resourceAllocator;

private:
    void OnEnable() override;

    REFLECT(CurrentLevelResourcePanelHelper, (Engine::Component), showResourcesHighlight, resourceAllocator)
};

}  // namespace GameUI
