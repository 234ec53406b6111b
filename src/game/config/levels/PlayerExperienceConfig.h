#pragma once

#include <vector>

#include "engine/scene/Asset.h"

namespace GameLogic {

struct ExperienceLevel {
    /// With 0 or less the level is never left.
    float experienceToNextLevel = 0;

    REFLECT(ExperienceLevel, (), experienceToNextLevel)
};

struct PlayerExperienceConfig final : Engine::Asset {
    /// No experience and no levels, not even the first, which brings the first spell.
    bool disableExperienceProgress = false;
    /// The characters earn nothing that lasts beyond the battle.
    bool disableExperienceMetaProgress = false;
    /// By level, from 0, though play starts at 1. The last serves all beyond it.
    std::vector<ExperienceLevel> levels;

    REFLECT(PlayerExperienceConfig, (Engine::Asset), disableExperienceProgress, disableExperienceMetaProgress, levels)
};

}  // namespace GameLogic
