#pragma once

#include "interop/model/GameModel.h"

/// The rules of the run in progress.
namespace Ostrevan::ActiveLevelExt {

[[nodiscard]] bool TryChangeStatus(const GameModel& model, ActiveLevelStatus status);
void ChangeStatus(GameModel& model, ActiveLevelStatus status);

[[nodiscard]] bool TryEndLevel(const GameModel& model);
/// Pays out resources, rewards and experience, counts the game and removes the run.
/// The run may have been saved under other rules: a level or a slot that is gone pays nothing.
void EndLevel(GameModel& model);

}  // namespace Ostrevan::ActiveLevelExt
