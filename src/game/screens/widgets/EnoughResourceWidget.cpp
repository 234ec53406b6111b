/*
 * Shows a cost through an inner resource widget and, if the layout asks for it, tints the amount
 * by whether the player could pay. The test is a trial run of the very event that a payment would
 * use, so the colour follows the rules of that event. It runs once on show and again whenever the
 * matching resource list changes, until the widget is hidden.
 */
#include "game/screens/widgets/EnoughResourceWidget.h"

#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/InventoryEvents.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace GameUI {

void EnoughResourceWidget::OnShow(Args& args) {
    _resourceWidget->Show(args);
    // Without the option the label keeps its authored colour and nothing is subscribed.
    if (!Layout().changeColorIfNotEnoughResource) return;

    UpdateColor();
    const Action update(this, &EnoughResourceWidget::UpdateColor);
    _resourceChanges = Layout().isMetaResource
                           ? GameModelHandler::SubscribeResourceListUpdatedCallback(update)
                           : GameModelHandler::SubscribeCollectedResourceListUpdatedCallback(update);
}

bool EnoughResourceWidget::CanPay() const {
    const auto& [config, amount] = GetArgs();
    if (!config) return false;

    // Paying is a change by a negative amount: a cost of 50 is tried as -50.
    const ResourceChange payment{config->GetResourceId(), -amount};
    const GameModel& model = GameModelHandler::RequireGameModel();
    return Layout().isMetaResource ? ChangeResourceEvent(payment, EventPriority::Passive).Try(model)
                                   : PickUpResourceEvent(payment, EventPriority::Passive).Try(model);
}

void EnoughResourceWidget::UpdateColor() {
    const EnoughResourceWidgetLayout& layout = Layout();
    layout.resource->label->SetColor(CanPay() ? layout.enoughMoneyTextColor : layout.notEnoughMoneyTextColor);
}

}  // namespace GameUI
