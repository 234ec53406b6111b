/*
 * Finds where an indicator's target appears on the screen, and whether that point lies within it.
 */
#include "game/legacy_ui/hud/WorldDirectionIndicator.h"

#include "engine/platform/Screen.h"
#include "engine/render/scene/Camera.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameUI {

Vec2 WorldDirectionIndicator::GetTargetScreenPos(const Engine::Camera& camera) const {
    const Vec2 ground = GameLogic::PhysicsStatePartExt::ReadPosition(targetEntity);
    // The ground position has two coordinates; the second becomes the world's z, at height 0.
    return camera.WorldToScreenPoint({ground.x, 0, ground.y});
}

bool WorldDirectionIndicator::IsTargetOnScreen(const Engine::Camera& camera) const {
    const Vec2 point = GetTargetScreenPos(camera);
    const Vec2 screen = Engine::Screen::Size();
    // A point exactly on an edge counts as outside.
    return point.x > 0 && point.y > 0 && point.x < screen.x && point.y < screen.y;
}

}  // namespace GameUI
