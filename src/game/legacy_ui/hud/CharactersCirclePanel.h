#pragma once

#include <numbers>

#include "game/legacy_ui/base/layout/CircleLayout.h"
#include "game/legacy_ui/hud/CharacterCircleHandler.h"
#include "generic/pools/ContentAllocator.h"

namespace GameUI {

/// The squad in a ring, with an arrow after each member. Both allocators have the circle as their root.
class CharactersCirclePanel final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, CharacterCircleHandler> characterCirclesAllocator;
    Generic::ContentAllocator<Engine::RectTransform, TransitionHandler> transitionAllocator;
    Engine::Handle<Generic::CircleLayout> circle;
    /// Leaves the circle's angle to others. Without it, the circle turns until its first member is at the bottom.
    bool rotateCircle = false;
    /// In radians a second.
    float rotationSpeed = 0.33f;

    void Initialize();
    void DeInitialize();

private:
    static constexpr float TARGET_ROTATION = -std::numbers::pi_v<float> / 2;

    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void LateUpdate() override;

    Subscriptions _subscriptions;

    REFLECT(CharactersCirclePanel, (Engine::Component), characterCirclesAllocator, transitionAllocator, circle,
            rotateCircle, rotationSpeed)
};

}  // namespace GameUI
