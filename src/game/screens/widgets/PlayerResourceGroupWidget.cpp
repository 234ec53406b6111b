/*
 * Keeps one pooled child widget for each visible resource whose type is in the mask. Showing first
 * returns the old children to the pool, then walks the inventory and opens a child for each match.
 * Later list changes walk it again but reuse the children through the map, so only newly visible
 * resources take one from the pool.
 */
#include "game/screens/widgets/PlayerResourceGroupWidget.h"

#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"

using namespace GameMeta;

namespace GameUI {

void PlayerResourceGroupWidget::OnLayoutInstalled() {
    _pool.emplace(Infrastructure::UIPoolArgs{.root = *this,
                                             .template_ = Layout()._template,
                                             .parent = Layout().parent,
                                             .maxSize = MAX_IDLE_WIDGETS,
                                             .autoActivation = false});
}

void PlayerResourceGroupWidget::OnLayoutCleared() {
    _resourceChanges.Dispose();
    // Must precede the disposal of the pool, which takes the children back.
    ReleaseAll();
    _pool->Dispose();
}

void PlayerResourceGroupWidget::OnShow(Args&) {
    // A new mask may leave out resources that the last one showed, and the walk below only adds.
    ReleaseAll();
    ShowResources();
    _resourceChanges =
        GameModelHandler::SubscribeResourceListUpdatedCallback({this, &PlayerResourceGroupWidget::ShowResources});
}

void PlayerResourceGroupWidget::ShowResources() {
    const Args mask = GetArgs();
    if (mask.HasNothing()) return;

    const int count = Require(GameModelHandler::RequireGameModel().InventoryGameModel.Resources).ValuesLenght();
    for (int index = 0; index < count; ++index) {
        const ResourceConfig* config = FindVisibleResource(index);
        // The index counts hidden resources too: if the one at 1 is hidden, the children get 0 and
        // 2. Passing it spares the child a search.
        if (config && mask.Has(config->GetResourceType())) WidgetOf(*config).Show({config, index});
    }
}

PlayerResourceWidget& PlayerResourceGroupWidget::WidgetOf(const ResourceConfig& config) {
    // Inserts an empty entry for a config not seen before, which is filled just below.
    auto& widget = _configToWidget[&config];
    if (!widget) {
        widget = _pool->Get();
        // The pool hands them back in another order.
        widget->Root()->SetAsLastSibling();
    }
    return *widget;
}

void PlayerResourceGroupWidget::ReleaseAll() {
    // The map is emptied before the loop, so no entry is left pointing at a widget that the pool
    // may hand out again.
    for (const auto& [config, widget] : std::exchange(_configToWidget, {})) {
        if (widget->HasLayout()) widget->Reset();
        _pool->Release(widget);
    }
}

}  // namespace GameUI
