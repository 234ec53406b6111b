#pragma once

#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/view/panels/GameUpdateHelper.h"

namespace GameLogic {
class SquadData;
}

namespace GameUI {

/// One squad member: its icon, its health, and the charge and the cooldown of its active spell.
class CharacterCircleHandler final : public GameLogic::GameUpdateHelper {
public:
    /// Has it forget its member whenever it is enabled.
    bool autoShowNextCharacter = false;
    Engine::Handle<Engine::SceneObject> alivePanel;
    Engine::Handle<Engine::SceneObject> deathPanel;
    Engine::Handle<Engine::Image> characterTinyIcon;
    /// Optional: shown once it follows a member.
    Engine::Handle<Engine::SceneObject> characterHighlight;
    Engine::Handle<Generic::ProgressBarHelper> healthProgressBar;
    Engine::Handle<Generic::ProgressBarHelper> spellChargeProgressBar;
    Engine::Handle<Generic::ProgressBarHelper> spellCooldownProgressBar;
    /// Shown while the spell can be cast.
    Engine::Handle<Engine::SceneObject> chargeHighlight;

    void Initialize(int squadIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void GameUpdate() override;

    /// Null unless a running squad has its member.
    [[nodiscard]] const GameLogic::SquadData* Squad() const;
    void UpdatePanel() const;
    void ShowBars(float health, float charge, float cooldown) const;

    int _squadIndex = -1;
    Subscriptions _squadChanges;

    REFLECT(CharacterCircleHandler, (GameLogic::GameUpdateHelper), autoShowNextCharacter, alivePanel, deathPanel,
            characterTinyIcon, characterHighlight, healthProgressBar, spellChargeProgressBar, spellCooldownProgressBar,
            chargeHighlight)
};

/// The arrow that follows a member round the circle. It is lit while that member can cast.
class TransitionHandler final : public GameLogic::GameUpdateHelper {
public:
    Engine::Handle<Generic::HighlightHelper> arrow;

    void Initialize(int squadIndex) { _squadIndex = squadIndex; }

private:
    void GameUpdate() override;

    int _squadIndex = 0;

    REFLECT(TransitionHandler, (GameLogic::GameUpdateHelper), arrow)
};

}  // namespace GameUI
