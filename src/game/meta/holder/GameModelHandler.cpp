/*
 * Keeps the one shared model in a static holder, together with the events that tell of its
 * installation. An installation swaps the model and only marks the setup event; a later engine
 * update calls the handlers. Those who subscribe while the setup event is held elsewhere are
 * parked in a second event, from which an update moves them over. A sent event is checked,
 * executed on the held model and only then queued.
 */
#include "game/meta/holder/GameModelHandler.h"

#include "corvantis/services/CallbackService.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/threading/AsyncValueClass.h"
#include "game/meta/holder/IChangeEventQueue.h"
#include "generic/events/EngineEventHandler.h"
#include "interop/events/CallbackHandler.h"
#include "interop/model/GameModel.h"
#include "interop/rules/IGameModelChangeEvent.h"
#include "interop/rules/RulesCheck.h"

namespace GameMeta::GameModelHandler {

using namespace Corvantis;
using namespace Ostrevan;

namespace {

struct Holder : Guarded {
    Holder() { Generic::EngineEventHandler::UpdateEvent().Subscribe({this, &Holder::EngineUpdate}); }

    void EngineUpdate() {
        // Where the hold is not free, this frame is skipped, and the delayed calls stay pending
        // for a later update.
        const BusyScope setupHold = setupEvent.TryGetBusyScope();
        if (!setupHold) return;
        // A copy, because a subscriber may install another.
        const std::shared_ptr<const GameModel> installed = model.ReadValue();
        if (!installed) return;

        // Raised before the parked handlers are admitted: those get their first call from the
        // parking event, and would get a second one in the same frame if they had already joined
        // this one.
        setupEvent.InvokeDelayedOnce();
        AdmitParkedSubscribers();
        CallbackHandler::InvokeDelayedOnce(*installed);
    }

    void AdmitParkedSubscribers() {
        const BusyScope hold = loadingSetupEvent.GetBusyScope();
        if (!loadingSetupEvent.InvokeDelayedOnce()) return;
        setupEvent.Subscribe(loadingSetupEvent);
        loadingSetupEvent.ResetInterlocked();
    }

    /// Its counter also guards an installation. The main thread only ever tries it, so it never sleeps.
    DelayableAction<> setupEvent;
    /// Parks those who subscribed while another thread was installing.
    DelayableAction<> loadingSetupEvent;
    AsyncValueClass<std::shared_ptr<GameModel>> model;
};

/// Before the first model the subscribers wait under the null address, from which the installation moves them.
template <class Callback>
Subscription SubscribeModelCallback(Action action) {
    // Held until the subscription is made. `SetupModel` needs the same scope to swap the model and
    // move the callbacks to its address, so the address read here cannot go stale in between.
    const auto scope = Static<Holder>().model.GetBusyScope();
    const GameModel* context = scope.Value().get();
    return CallbackService<Callback>::SubscribeScoped(context, std::move(action));
}

/// What the game sends is replayed after a restart, where it must pass the same check.
bool IsSendable(const IGameModelChangeEvent& changeEvent) {
    try {
        RulesCheck::CheckSent(changeEvent);
        return true;
    } catch (const InvalidValueException&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<const GameModel> GetGameModel() {
    return Static<Holder>().model.ReadValue();
}

const GameModel& RequireGameModel() {
    return Require(GetGameModel().get(), "GameModel");
}

bool IsSetUpped() {
    return GetGameModel() != nullptr;
}

bool SendEvent(const IGameModelChangeEvent& changeEvent) {
    const std::shared_ptr<GameModel> model = Static<Holder>().model.ReadValue();
    // The order matters: `TryExecute` changes the model, so the check comes before it, and the
    // queue gets only what the model has taken.
    if (!model || !IsSendable(changeEvent) || !changeEvent.TryExecute(*model)) return false;
    if (auto* queue = ServiceLocator<IChangeEventQueue>::Instance()) queue->AddEvent(changeEvent);
    return true;
}

void SetupModel(std::shared_ptr<GameModel> model) {
    if (!model) ThrowNullReference("model");
    Holder& holder = Static<Holder>();
    // Taken before the model's scope, in the same order as `EngineUpdate`, which reads the model
    // while it holds this event. The reverse order could leave the two waiting for each other.
    const BusyScope setupHold = holder.setupEvent.GetBusyScope();
    const auto scope = holder.model.GetBusyScope();
    if (scope.Value() == model) return;

    // Needs both addresses, so it comes before the move below, which empties `model` and lets go
    // of the old one.
    CallbackHandler::ReplaceServiceContext(scope.Value().get(), model.get());
    scope.Value() = std::move(model);
    holder.setupEvent.DelayInvoke();
}

Subscription SubscribeSetupEvent(Action handler) {
    Holder& holder = Static<Holder>();
    if (const BusyScope setupHold = holder.setupEvent.TryGetBusyScope()) {
        if (IsSetUpped()) handler.TryInvoke();
        return holder.setupEvent.SubscribeScoped(std::move(handler));
    }
    const BusyScope hold = holder.loadingSetupEvent.GetBusyScope();
    // Stands in for the immediate call: the first update that gets the setup hold and finds a
    // model calls the handler, then moves it to the setup event.
    holder.loadingSetupEvent.DelayInvoke();
    return holder.loadingSetupEvent.SubscribeScoped(std::move(handler));
}

Subscription SubscribeResourceListUpdatedCallback(Action action) {
    return SubscribeModelCallback<ResourceListUpdatedCallback>(std::move(action));
}

Subscription SubscribeCollectedResourceListUpdatedCallback(Action action) {
    return SubscribeModelCallback<CollectedResourceListUpdatedCallback>(std::move(action));
}

}  // namespace GameMeta::GameModelHandler
