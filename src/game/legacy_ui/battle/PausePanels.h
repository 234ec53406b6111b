#pragma once

#include "engine/ui/graphics/LocalizedLabel.h"
#include "game/legacy_ui/cards/CharacterCardHelper.h"
#include "game/legacy_ui/hud/CharacterCircleHandler.h"
#include "game/legacy_ui/level_up/UpgradeCards.h"
#include "game/legacy_ui/resources/ResourcePanels.h"
#include "generic/pools/ContentAllocator.h"

/// The state of the run, for a battle that stands still: each panel fills itself once, when it is enabled.
namespace GameUI {

class GameCharacterCardInfo final : public Engine::Component {
public:
    Engine::Handle<CharacterCardHelper> characterCard;
    Engine::Handle<CharacterCircleHandler> characterCircle;
    /// Optional. A fallen member has 0 of the health that it had at its fall.
    Engine::Handle<Generic::ProgressTextHelper> healthProgress;
    /// Optional: what the run has earned, of what the character still needs for its next level.
    Engine::Handle<Generic::ProgressTextHelper> earnedExperienceProgress;

    void Show(int squadIndex) const;

    REFLECT(GameCharacterCardInfo, (Engine::Component), characterCard, characterCircle, healthProgress,
            earnedExperienceProgress)
};

class SquadInfoPanel final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, GameCharacterCardInfo> characterInfoAllocator;

private:
    void OnEnable() override;

    REFLECT(SquadInfoPanel, (Engine::Component), characterInfoAllocator)
};

/// The spells learned so far.
class GameSpellsInfoPanel final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, GameSpellCardInfo> cardInfoAllocator;

private:
    void OnEnable() override;

    REFLECT(GameSpellsInfoPanel, (Engine::Component), cardInfoAllocator)
};

/// What giving up would cost, said once, when it is enabled: the warning only when something would be lost, and the
/// list of losses only when it has something in it.
class LossWarningHelper final : public Engine::Component {
public:
    Engine::Handle<Engine::LocalizedLabel> text;
    std::string lossKey;
    std::string noLossKey;
    /// Its own object is hidden along with the list.
    Engine::Handle<GameCollectedResourcesPanelHelper> losses;

private:
    void OnEnable() override;

    REFLECT(LossWarningHelper, (Engine::Component), text, lossKey, noLossKey, losses)
};

}  // namespace GameUI
