/*
 * Declares interface components that show squad and player progress on bars and labels, which are
 * assigned through reflected handles. The two player panels hold one subscription each and dispose
 * of it when disabled, so it does not outlast the enabled state. The squad panel groups its
 * subscriptions in one member and also overrides GameUpdate.
 */
#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/view/panels/GameUpdateHelper.h"

namespace GameLogic {

/// Follows the middle of the squad with its health, experience and level, each of which may be left out.
class SquadBarPanel final : public GameUpdateHelper {
public:
    Engine::Handle<Generic::ProgressBarHelper> healthBar;
    Engine::Handle<Generic::ProgressBarHelper> experienceBar;
    Engine::Handle<Engine::Label> levelText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void GameUpdate() override;

    Subscriptions _progress;

    REFLECT(SquadBarPanel, (GameUpdateHelper), healthBar, experienceBar, levelText)
};

class PlayerExperienceBarPanel final : public Engine::Component {
public:
    Engine::Handle<Generic::ProgressBarHelper> progressBar;

private:
    void OnEnable() override;
    // Disposing here keeps experience changes from reaching the bar of a disabled panel.
    void OnDisable() override { _experience.Dispose(); }

    Subscription _experience;

    REFLECT(PlayerExperienceBarPanel, (Engine::Component), progressBar)
};

class PlayerLevelTextPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> levelText;

private:
    void OnEnable() override;
    void OnDisable() override { _level.Dispose(); }

    Subscription _level;

    REFLECT(PlayerLevelTextPanel, (Engine::Component), levelText)
};

}  // namespace GameLogic
