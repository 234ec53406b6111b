#pragma once

#include <string>

#include "game/config/levels/LevelConfig.h"
#include "support/engine/EngineHarness.h"

namespace GameLogic {

/// A level for one test, on bare ground, where nothing happens but what is given. Each field is a piece of JSON.
///
/// Levels 1 and 2 take 20 and 30 experience. Two harmless mobs of 10 health are at hand: "#Post", which stands still
/// and is worth 1 experience, and "#Walker", which is worth 2. Mobs spawn 50 to 60 away, and are out of bounds at 85.
struct ArrangedLevel {
    /// Members of `levelData`.
    std::string level;
    /// Members of the mob generator's config.
    std::string waves;
    /// Its rows.
    std::string groups;
    /// The rules of the object generator.
    std::string objects;
    /// More assets for the same file.
    std::string assets;

    /// Under the key "arranged/<name>#Level". One test may write several, with different names.
    const LevelConfig& Write(EngineHarness& engine, const std::string& name = "Test") const;
};

}  // namespace GameLogic
