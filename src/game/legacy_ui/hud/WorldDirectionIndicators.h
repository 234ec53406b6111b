#pragma once

#include "engine/scene/Routine.h"
#include "game/legacy_ui/hud/WorldDirectionIndicator.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// Points to the objects that ask for it while they are out of sight, from an ellipse just inside the screen's edges.
class WorldDirectionIndicators final : public Engine::Component {
public:
    static constexpr std::string_view ARROW_HOLDER_NAME = "ArrowHolder";
    /// The seconds between an object's appearing and its arrow.
    static constexpr float SHOW_DELAY = 2;

    /// Kept from the edges, in the units of `parentPanel`.
    int screenOffset = 30;
    Engine::Handle<Engine::RectTransform> parentPanel;
    /// Anchored at the bottom left, with a canvas group and a child "ArrowHolder".
    Engine::Handle<Engine::SceneObject> indicatorTemplate;

    WorldDirectionIndicator AddIndicator(Corvantis::Entity target);
    void RemoveIndicator(WorldDirectionIndicator indicator);
    /// Removes all, and those that are still to come.
    void Reset();

    /// Where a unit vector from the middle meets the ellipse between two corners.
    [[nodiscard]] static Vec2 RemapDirToRect(Vec2 direction, Vec2 min, Vec2 max) {
        return min + (direction + 1.f) * 0.5f * (max - min);
    }
    [[nodiscard]] static float Remap(float value, float from1, float to1, float from2, float to2) {
        return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
    }
    /// Hangs the arrow above a point, pointing down at it.
    static void DrawOnScreen(const WorldDirectionIndicator& indicator, Vec2 point);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnObjectSpawned(Corvantis::Entity object);
    Engine::Routine AddLater(Corvantis::Entity object);
    void Place(const WorldDirectionIndicator& indicator, Vec2 viewportPoint) const;

    std::vector<WorldDirectionIndicator> _indicators;
    Subscriptions _subscriptions;

    REFLECT(WorldDirectionIndicators, (Engine::Component), screenOffset, parentPanel, indicatorTemplate)
};

}  // namespace GameUI
