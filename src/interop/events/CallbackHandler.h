#pragma once

#include "runtime/core/Event.h"

/// How the interface hears that counts have changed. A change is only posted, and only for a model that somebody has
/// subscribed to; the model's holder delivers once a frame.
namespace Ostrevan {

struct GameModel;

/// A count of the inventory has changed.
struct ResourceListUpdatedCallback {
    /// The subscription follows the model through `ReplaceServiceContext`.
    static Subscription Subscribe(const GameModel& gameModel, Action callback);
    static void ExecuteCallback(const GameModel& gameModel);
};

/// What the running level has collected has changed.
struct CollectedResourceListUpdatedCallback {
    static Subscription Subscribe(const GameModel& gameModel, Action callback);
    static void ExecuteCallback(const GameModel& gameModel);
};

namespace CallbackHandler {

/// Delivers each of the two once, if it was posted at all.
void InvokeDelayedOnce(const GameModel& model);
/// Moves the subscribers to the model that takes another's place. Models are told apart by address.
void ReplaceServiceContext(const GameModel* oldContext, const GameModel* newContext);

}  // namespace CallbackHandler
}  // namespace Ostrevan
