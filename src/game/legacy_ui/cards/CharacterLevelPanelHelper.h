#pragma once

#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"
#include "game/legacy_ui/cards/CharacterCardInfoContext.h"

namespace GameUI {

/// A character's level, and its way to the next.
class CharacterLevelPanelHelper final : public Engine::Component {
public:
    /// Whether what the run has earned so far counts.
    bool showGameRewardExperience = false;
    /// With what is being added, and without.
    Engine::Handle<Generic::ProgressBarHelper> newExperienceProgress;
    Engine::Handle<Generic::ProgressBarHelper> experienceProgress;
    /// Optional: the level, which counts as full once the experience is enough for the next.
    Engine::Handle<Generic::ProgressTextHelper> levelUpProgress;
    /// Optional: shown then.
    Engine::Handle<Engine::SceneObject> levelUpHighlight;

    void Show(CharacterCardInfoContext context) const;
    void Show(CharacterCardInfoContext context, int experienceToAdd) const;
    void Hide() const { GetSceneObject().SetActive(false); }

    REFLECT(CharacterLevelPanelHelper, (Engine::Component), showGameRewardExperience, newExperienceProgress,
            experienceProgress, levelUpProgress, levelUpHighlight)
};

}  // namespace GameUI
