#include "interop/events/CallbackHandler.h"

#include "corvantis/services/CallbackService.h"
#include "interop/rules/EventContext.h"

namespace Ostrevan {
namespace {

using Corvantis::CallbackService;

template <class Callback>
void Post(const GameModel& model) {
    // A worker's models are its own, and the tables of who listens are the main thread's.
    if (EventContext::Installed()) return;
    // Posting would make an entry for the model, and events are also applied to copies that live for a moment.
    using Locator = Corvantis::ServiceLocator<const GameModel*, std::shared_ptr<CallbackService<Callback>>>;
    if (Locator::HasService(&model)) CallbackService<Callback>::DelayInvoke(&model, {});
}

}  // namespace

Subscription ResourceListUpdatedCallback::Subscribe(const GameModel& gameModel, Action callback) {
    return CallbackService<ResourceListUpdatedCallback>::SubscribeScoped(&gameModel, std::move(callback));
}

void ResourceListUpdatedCallback::ExecuteCallback(const GameModel& gameModel) {
    Post<ResourceListUpdatedCallback>(gameModel);
}

Subscription CollectedResourceListUpdatedCallback::Subscribe(const GameModel& gameModel, Action callback) {
    return CallbackService<CollectedResourceListUpdatedCallback>::SubscribeScoped(&gameModel, std::move(callback));
}

void CollectedResourceListUpdatedCallback::ExecuteCallback(const GameModel& gameModel) {
    Post<CollectedResourceListUpdatedCallback>(gameModel);
}

void CallbackHandler::InvokeDelayedOnce(const GameModel& model) {
    CallbackService<ResourceListUpdatedCallback>::InvokeDelayedOnce(&model);
    CallbackService<CollectedResourceListUpdatedCallback>::InvokeDelayedOnce(&model);
}

void CallbackHandler::ReplaceServiceContext(const GameModel* oldContext, const GameModel* newContext) {
    CallbackService<ResourceListUpdatedCallback>::ReplaceServiceContext(oldContext, newContext);
    CallbackService<CollectedResourceListUpdatedCallback>::ReplaceServiceContext(oldContext, newContext);
}

}  // namespace Ostrevan
