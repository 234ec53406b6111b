/*
 * Looks in the level's data for a further step; without a level the answer is no.
 */
#include "game/client/IGameFlow.h"

#include "game/config/levels/LevelConfig.h"

namespace Game {

bool CorePayload::IsStepChange() const {
    return settings.levelToLoad && settings.levelToLoad->levelData.nextLevelStep;
}

}  // namespace Game
