#pragma once

#include <map>

#include "corvantis/extensions/EnumMask.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/screens/widgets/PlayerResourceWidget.h"
#include "infrastructure/ui/widgets/UIPool.h"

namespace GameUI {

struct PlayerResourceGroupWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Copied for each resource.
    Engine::Handle<PlayerResourceWidgetLayout> _template;
    /// Where the copies go; its own rect unless set.
    Engine::Handle<Engine::RectTransform> parent;

    REFLECT(PlayerResourceGroupWidgetLayout, (Infrastructure::UIBaseLayout), _template, parent)
};

/// What the player has of every visible resource of some kinds, in the inventory's order:
/// `bar->Show(ResourceType::Currency)`.
class PlayerResourceGroupWidget final
    : public Infrastructure::UIWidgetOf<PlayerResourceGroupWidgetLayout, Corvantis::EnumMask<GameMeta::ResourceType>> {
    static constexpr int MAX_IDLE_WIDGETS = 2;

    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& mask) override;
    void OnHide(Args&) override { _resourceChanges.Dispose(); }

    void ShowResources();
    PlayerResourceWidget& WidgetOf(const GameMeta::ResourceConfig& config);
    void ReleaseAll();

    std::optional<Infrastructure::UIPool<PlayerResourceWidget>> _pool;
    std::map<const GameMeta::ResourceConfig*, std::shared_ptr<PlayerResourceWidget>> _configToWidget;
    Subscription _resourceChanges;
};

}  // namespace GameUI
