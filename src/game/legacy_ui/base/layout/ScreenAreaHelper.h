#pragma once

#include "engine/ui/core/UIBehaviour.h"
#include "runtime/core/Event.h"

namespace Generic {

/// Lays its rect over a part of the screen, wherever its parent is, once there is a canvas camera and after every
/// change of resolution. It takes a pixel for a unit, so it belongs on a pixel canvas, outside any `DesignFrame`.
class ScreenAreaHelper : public Engine::UIBehaviour {
private:
    void OnEnable() final;
    void OnDisable() final { _subscriptions.Clear(); }

    void Setup();
    /// All in screen pixels. `corner` is the parent's lower left one.
    [[nodiscard]] virtual Rect Area(Vec2 screenSize, Vec2 corner) const = 0;

    Subscriptions _subscriptions;

    REFLECT(ScreenAreaHelper, (Engine::UIBehaviour))
};

/// Covers the part of the screen that nothing of the device hides.
class FullSafeAreaHelper final : public ScreenAreaHelper {
    [[nodiscard]] Rect Area(Vec2 screenSize, Vec2 corner) const override;

    REFLECT(FullSafeAreaHelper, (ScreenAreaHelper))
};

class FullScreenAreaHelper final : public ScreenAreaHelper {
public:
    /// Covers only what lies above its parent's lower edge.
    bool onlyTop = false;

private:
    [[nodiscard]] Rect Area(Vec2 screenSize, Vec2 corner) const override;

    REFLECT(FullScreenAreaHelper, (ScreenAreaHelper), onlyTop)
};

}  // namespace Generic
