#pragma once

#include <string>
#include <vector>

#include "interop/model/GameModel.h"

namespace Ostrevan {

class GameModelConfig;

/// Brings a model that was read from outside within what the rules can serve: a level, a squad member or a spell that
/// the rules lack, a count below zero, a list that does not follow the rules' own. A list is rebuilt by the rules'
/// own refit, which keeps the progress of every id that they know; a number is moved to the nearest value that they
/// allow. A model that they have shaped and the events have changed since is left as it is.
namespace ModelFitting {

/// Fits `model` to `rules`, which must be in force, after they have refitted it to their versions. Tells what it
/// changed, a line for each value, which names it by its place in the model's text.
[[nodiscard]] std::vector<std::string> Fit(GameModel& model, const GameModelConfig& rules);

}  // namespace ModelFitting
}  // namespace Ostrevan
