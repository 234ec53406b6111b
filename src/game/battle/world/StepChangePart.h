#pragma once

#include <memory>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/world/BetweenLevelSave.h"

namespace GameLogic {

/// Takes what the step before hands on. Set `save` in the battle's loaded callback, before the world starts.
class StepChangePart final : public Corvantis::WorldStatePart {
public:
    std::shared_ptr<const BetweenLevelSave> save;

    [[nodiscard]] bool HasSave() const { return save != nullptr; }

    void OnGameStart() override {
        if (save) save->Load();
    }
};

}  // namespace GameLogic
