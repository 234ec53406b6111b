#pragma once

#include <memory>

#include "runtime/core/Event.h"

namespace Ostrevan {
class IGameModelChangeEvent;
struct GameModel;
}  // namespace Ostrevan

/// Holds the player's progress for everybody who shows or changes it. Every change goes through `SendEvent`.
///
/// The whole model is replaced whenever the backend sends one, so read it anew at each use. Subscribers are called on
/// the main thread, from the update of `EngineEventHandler`, and stay subscribed across a replacement.
namespace GameMeta::GameModelHandler {

/// Null until the first model is installed.
[[nodiscard]] std::shared_ptr<const Ostrevan::GameModel> GetGameModel();
/// The same, good until the frame ends or a model is installed; throws when there is none.
[[nodiscard]] const Ostrevan::GameModel& RequireGameModel();
[[nodiscard]] bool IsSetUpped();

/// Applies the event at once and hands it to the registered `IChangeEventQueue`, if any, to be saved.
/// False, with nothing changed or logged, when its rules refuse it or there is no model yet.
bool SendEvent(const Ostrevan::IGameModelChangeEvent& changeEvent);

/// Installs a model, from any thread. In the game only the local game handler does.
void SetupModel(std::shared_ptr<Ostrevan::GameModel> model);

/// Calls the handler after each installation, and **at once** if there is a model: subscribe last in a constructor.
Subscription SubscribeSetupEvent(Action handler);
/// Calls the action once in each frame in which a count of the inventory has changed.
Subscription SubscribeResourceListUpdatedCallback(Action action);
/// The same for what the running level has collected.
Subscription SubscribeCollectedResourceListUpdatedCallback(Action action);

}  // namespace GameMeta::GameModelHandler
