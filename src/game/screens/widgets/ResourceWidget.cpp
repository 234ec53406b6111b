/*
 * Draws a resource's icon and amount, and turns inventory places into resource configs for the
 * other widgets. The lookup goes through the inventory rules, which also decide what is hidden, so
 * every caller here leaves out the same resources.
 */
#include "game/screens/widgets/ResourceWidget.h"

#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "interop/rules/ProgressLineConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace GameUI {

void ResourceWidget::UpdateAmount(int amount) {
    // Stored in the record first, because the other overload prints from there.
    GetArgs().amount = amount;
    UpdateAmount();
}

void ResourceWidget::UpdateAmount() {
    Layout().label->SetText(std::to_string(GetArgs().amount));
}

void ResourceWidget::OnShow(Args& args) {
    // With no config the icon keeps the sprite it has.
    if (Layout().icon && args.config) Layout().icon->SetSprite(args.config->icon);
    if (Layout().label) UpdateAmount();
}

SharedArray<ResourceWidgetArgs> ResourceWidgetArgsExt::ToResourceWidgetArgs(
    const LevelUpRequirementsConfig& requirements) {
    std::vector<ResourceWidgetArgs> costs;
    for (const auto& [resourceId, count] : requirements.resourcesToNextLevel.resources) {
        // A requirement of 100 in a visible resource and 5 in a hidden one gives a single entry,
        // so the result can be shorter than the requirements, or empty.
        if (const ResourceConfig* config = FindVisibleResource(resourceId.resourceIndex))
            costs.push_back({config, count});
    }
    return SharedArray<ResourceWidgetArgs>::From(costs);
}

// The index only selects a rule; the config is then found by that rule's own id, so the two
// numberings need not agree.
const ResourceConfig* FindVisibleResource(int resourceIndex) {
    const ResourceModelConfig& rule = At(InventoryModelConfig::Current().resources, resourceIndex);
    if (rule.hide) return nullptr;
    const auto& settings = Corvantis::ServiceLocator<const ResourcesMetaSettingsConfig>::Require();
    return &settings.GetResourceConfig(rule.gameConfigId);
}

}  // namespace GameUI
