#pragma once

#include <memory>

namespace GameLogic {

struct RunUpgrades;

/// What the upgrades carry from one step of a level into the next.
struct UpgradeSave {
    /// Shared with the world that it was taken from, so what is bought there later still counts.
    std::shared_ptr<RunUpgrades> upgrades;
};

}  // namespace GameLogic
