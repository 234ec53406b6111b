/*
 * Makes the canvas of a layer from its content entry when it is first asked for, and finds it by
 * id from then on.
 */
#include "infrastructure/ui/roots/UILayers.h"

#include "generic/scene/SceneHolder.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/widgets/UIFactory.h"
#include "runtime/core/Text.h"

namespace Infrastructure {

UILayerLayout& UILayersManagement::operator[](const std::string& id) {
    // A stored handle that gives null counts as absent, and the layer is made again.
    if (UILayerLayout* present = TryGet(id)) return *present;

    // Looked up before anything is made, so an unknown id throws without leaving a stray canvas.
    const auto& entry = ContentManager::Get<UILayerEntry>(id);
    UILayerLayout& layer = UIFactory::CreateLayout(entry.GetTemplate());
    Generic::SceneHolderExt::MoveTo(layer, UIFactory::Scene());
    layer.GetSceneObject().SetName(Text::Format(NAME_FORMAT, id));
    layer.canvas->SetSortingOrder(entry.sortOrder);
    _layers[id] = layer;
    return layer;
}

UILayerLayout* UILayersManagement::TryGet(const std::string& id) const {
    const auto found = _layers.find(id);
    return found == _layers.end() ? nullptr : found->second.Get();
}

}  // namespace Infrastructure
