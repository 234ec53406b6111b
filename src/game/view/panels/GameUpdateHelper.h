#pragma once

#include "engine/scene/Component.h"
#include "runtime/core/Event.h"

namespace GameLogic {

/// A component that, while it is enabled, refreshes itself after each frame in which the battle has moved on.
class GameUpdateHelper : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override { _gameUpdates.Dispose(); }

private:
    virtual void GameUpdate() = 0;

    Subscription _gameUpdates;

    REFLECT(GameUpdateHelper, (Engine::Component))
};

}  // namespace GameLogic
