/*
 * Shows the inventory count of one resource and rereads it when either the inventory or the
 * collected resources change. The place in the inventory is searched for at most once if found,
 * then kept in the widget's own record.
 */
#include "game/screens/widgets/PlayerResourceWidget.h"

#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"

using namespace GameMeta;

namespace GameUI {
namespace {

// A hidden place yields null, which cannot match, as the widget turns a null config away before
// searching.
std::optional<int> FindIndex(const Ostrevan::ResourcesData& inventory, const ResourceConfig* config) {
    for (int index = 0; index < inventory.ValuesLenght(); ++index) {
        if (FindVisibleResource(index) == config) return index;
    }
    return std::nullopt;
}

}  // namespace

void PlayerResourceWidget::OnShow(Args& args) {
    // Leaves before subscribing, so no update runs without a config.
    if (!args.config) return;
    _resource->Show({args.config, CurrentAmount()});

    const Action update(this, &PlayerResourceWidget::UpdateAmount);
    _resourceChanges += GameModelHandler::SubscribeResourceListUpdatedCallback(update);
    _resourceChanges += GameModelHandler::SubscribeCollectedResourceListUpdatedCallback(update);
}

int PlayerResourceWidget::CurrentAmount() {
    // Bound by reference, so that an index found below is stored for later updates. If none is
    // found it stays empty, and each update searches and logs again.
    auto& [config, index] = GetArgs();
    const auto& inventory = Require(GameModelHandler::RequireGameModel().InventoryGameModel.Resources);
    if (!index) index = FindIndex(inventory, config);
    if (index) return inventory.GetValue(*index).Count;

    Log::Error("Not found resource index for config [ " + config->Name() + " ]");
    return 0;
}

}  // namespace GameUI
