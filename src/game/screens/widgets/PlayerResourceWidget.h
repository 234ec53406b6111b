#pragma once

#include <optional>

#include "game/screens/widgets/ResourceWidget.h"

namespace GameUI {

struct PlayerResourceWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<ResourceWidgetLayout> resource;

    REFLECT(PlayerResourceWidgetLayout, (Infrastructure::UIBaseLayout), resource)
};

struct PlayerResourceWidgetArgs {
    const GameMeta::ResourceConfig* config = nullptr;
    /// Its place in the inventory; looked up if left out.
    std::optional<int> index;

    bool operator==(const PlayerResourceWidgetArgs&) const = default;
};

/// How much of a resource the player has, kept up to date. One that is hidden logs an error and reads 0.
class PlayerResourceWidget final
    : public Infrastructure::UIWidgetOf<PlayerResourceWidgetLayout, PlayerResourceWidgetArgs> {
    void OnLayoutInstalled() override { CreateWidget(_resource, Layout().resource); }
    void OnLayoutCleared() override { _resourceChanges.Clear(); }
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _resourceChanges.Clear(); }

    [[nodiscard]] int CurrentAmount();
    void UpdateAmount() { _resource->UpdateAmount(CurrentAmount()); }

    std::shared_ptr<ResourceWidget> _resource;
    Subscriptions _resourceChanges;
};

}  // namespace GameUI
