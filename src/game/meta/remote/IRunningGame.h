#pragma once

#include <string>
#include <vector>

namespace GameMeta {

/// What a commit of the backend's model needs of the game that runs. A sign-in, which does not know that game, finds it
/// in the service locator, where the local game handler registers itself.
class IRunningGame {
public:
    virtual ~IRunningGame() = default;

    /// The carried lines: those of the events that it applied and no online list holds, in their order. Throws while
    /// its model cannot be replaced yet.
    [[nodiscard]] virtual std::vector<std::string> CarriedLines() const = 0;
};

}  // namespace GameMeta
