#pragma once

#include <string>
#include <vector>

namespace GameMeta {

/// What a commit of the backend's model needs of the game that runs. A sign-in, which does not know that game, finds it
/// in the service locator, where the local game handler registers itself.
class IRunningGame {
public:
    virtual ~IRunningGame() = default;

    /// Carries `missed`, the lines of events that it holds and the backend did not get, from now on, those among its
    /// own carried lines once; and gives all that it carries: `missed`, then the lines of the events that it applied
    /// and no online list holds, in their order. Throws while its model cannot be replaced yet, and then carries
    /// nothing more.
    [[nodiscard]] virtual std::vector<std::string> Carry(const std::vector<std::string>& missed) = 0;
};

}  // namespace GameMeta
