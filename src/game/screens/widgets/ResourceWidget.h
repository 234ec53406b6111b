#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"
#include "runtime/core/SharedArray.h"

namespace Ostrevan {
struct LevelUpRequirementsConfig;
}

namespace GameMeta {
struct ResourceConfig;
}

namespace GameUI {

struct ResourceWidgetLayout final : Infrastructure::UIBaseLayout {
    // Both are optional.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> label;

    REFLECT(ResourceWidgetLayout, (Infrastructure::UIBaseLayout), icon, label)
};

struct ResourceWidgetArgs {
    const GameMeta::ResourceConfig* config = nullptr;
    int amount = 0;

    bool operator==(const ResourceWidgetArgs&) const = default;
};

/// The icon of a resource, and an amount of it.
class ResourceWidget final : public Infrastructure::UIWidgetOf<ResourceWidgetLayout, ResourceWidgetArgs> {
public:
    /// Changes the shown record without opening anew. Both need the label.
    void UpdateAmount(int amount);
    void UpdateAmount();

private:
    void OnShow(Args& args) override;
};

namespace ResourceWidgetArgsExt {

/// The costs of a next level, without those in hidden resources.
[[nodiscard]] SharedArray<ResourceWidgetArgs> ToResourceWidgetArgs(
    const Ostrevan::LevelUpRequirementsConfig& requirements);

}  // namespace ResourceWidgetArgsExt

/// The resource at that place of the inventory, or null if the rules hide it.
[[nodiscard]] const GameMeta::ResourceConfig* FindVisibleResource(int resourceIndex);

}  // namespace GameUI
