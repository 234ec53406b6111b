#pragma once

#include "engine/tween/Ease.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {

/// How an inspector places its object and lets it be turned. Left as it is, the object sits inside the camera and
/// cannot be turned: start from `Default`.
struct UIObjectInspectorEntry {
    bool useCustomPosition = false;
    /// Of the focus point, as the camera sees it.
    Vec3 position{0};
    bool useCustomRotation = false;
    /// Of the object, in degrees.
    Vec3 rotation{0};
    bool useCustomScale = false;
    /// Of the focus point.
    Vec3 scale{0};
    /// Degrees to the pixel of a horizontal and of a vertical swipe.
    Vec2 rotationSensitivity{0};
    /// Has all taps ignored, so the object cannot be turned at all.
    bool disableRestoreRotation = false;
    // The turn back, once the finger is lifted.
    float rotationDelay = 0;
    Engine::Ease rotationEase = Engine::Ease::Linear;
    float rotationDuration = 0;

    /// For a character that stands on its origin: it turns about its upright axis.
    [[nodiscard]] static UIObjectInspectorEntry Default() {
        return {.useCustomPosition = true,
                .position = {0, -1.17f, 4},
                .useCustomRotation = true,
                .rotation = {0, 90, 0},
                .rotationSensitivity = {0.25f, 0},
                .rotationDelay = 0.25f,
                .rotationEase = Engine::Ease::InOutCubic,
                .rotationDuration = 1.5f};
    }

    bool operator==(const UIObjectInspectorEntry&) const = default;

    REFLECT(UIObjectInspectorEntry, (), useCustomPosition, position, useCustomRotation, rotation, useCustomScale, scale,
            rotationSensitivity, disableRestoreRotation, rotationDelay, rotationEase, rotationDuration)
};

}  // namespace Infrastructure
