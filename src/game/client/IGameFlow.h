#pragma once

#include "game/battle/setup/GameWorldSettings.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Event.h"

namespace Game {

enum class GameStates { Uninitialized, Auth, MainMenu, Core, Deinitialized };
REFLECT_ENUM(GameStates, Uninitialized, Auth, MainMenu, Core, Deinitialized)

/// What a battle is started with.
struct CorePayload {
    GameLogic::GameWorldSettings settings;
    /// Runs once the world has been created, before it starts.
    Action loadedCallback;

    /// Whether it names a level that has a further step.
    [[nodiscard]] bool IsStepChange() const;
};

/// The game's top-level flow, as the client services see it. The application registers its state machine under this
/// type before anybody asks for the `GameService`. A change of state may come after the call that asked for it.
class IGameFlow {
public:
    using StateChanged = Delegate<void(GameStates previous, GameStates current)>;

    virtual ~IGameFlow() = default;

    [[nodiscard]] virtual GameStates CurrentState() const = 0;
    /// The handler runs before the new state is entered, also when `Core` follows itself.
    virtual Subscription SubscribeStateChanged(StateChanged handler) = 0;

    /// From a battle too, which it ends first.
    virtual void GoToCore(CorePayload payload) = 0;
    virtual void GoToMainMenu() = 0;
};

}  // namespace Game
