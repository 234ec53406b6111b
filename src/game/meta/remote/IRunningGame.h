#pragma once

#include <string>
#include <vector>

namespace GameMeta {

/// What a commit of the backend's model needs of the game that runs. A sign-in, which does not know that game, finds it
/// in the service locator, where the local game handler registers itself.
class IRunningGame {
public:
    virtual ~IRunningGame() = default;

    /// The carried lines: those of the events that it applied and no online list holds, in their order, after `missed`,
    /// those of events that it holds and the backend did not get, which it carries from now on unless they are among
    /// its own. Throws while its model cannot be replaced yet.
    [[nodiscard]] virtual std::vector<std::string> CarriedLines(const std::vector<std::string>& missed) = 0;
};

}  // namespace GameMeta
