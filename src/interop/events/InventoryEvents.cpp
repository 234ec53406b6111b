#include "interop/events/InventoryEvents.h"

#include "interop/events/ChangeResourceExt.h"

namespace Ostrevan {

bool ChangeResourceEvent::Try(const GameModel& model) const {
    return ChangeResourceExt::TryChangeResource(model.InventoryGameModel, resource);
}

void ChangeResourceEvent::ApplyExecute(GameModel& model) const {
    ChangeResourceExt::ExecuteChangeResource(model, resource);
}

bool ChangeResourcesEvent::Try(const GameModel& model) const {
    return ChangeResourceExt::TryChangeResources(model.InventoryGameModel, resources);
}

bool ChangeResourcesEvent::GivesTheSame(const ChangeResourcesEvent& other) const {
    return std::ranges::equal(resources, other.resources) && Count() == other.Count();
}

void ChangeResourcesEvent::ApplyExecute(GameModel& model) const {
    ChangeResourceExt::ExecuteChangeResources(model, resources, Count());
}

bool PickUpResourceEvent::Try(const GameModel& model) const {
    return ChangeCollectedResourceExt::TryChangeResource(model, resource);
}

void PickUpResourceEvent::ApplyExecute(GameModel& model) const {
    ChangeCollectedResourceExt::ExecuteChangeResource(model, resource);
}

}  // namespace Ostrevan
