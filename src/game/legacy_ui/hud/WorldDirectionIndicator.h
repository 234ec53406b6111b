#pragma once

#include "corvantis/world/Entity.h"
#include "engine/ui/core/CanvasGroup.h"

namespace Engine {
class Camera;
}

namespace GameUI {

/// One arrow, and the object that it points to.
struct WorldDirectionIndicator {
    Engine::Handle<Engine::RectTransform> rect;
    /// Carries the picture, which points right.
    Engine::Handle<Engine::RectTransform> arrowHolder;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Corvantis::Entity targetEntity;

    void SetScreenPos(Vec2 position) const { rect->SetAnchoredPosition(position); }
    void SetArrowRotation(float radians) const { arrowHolder->SetAngle(glm::degrees(radians)); }

    [[nodiscard]] Vec2 GetTargetScreenPos(const Engine::Camera& camera) const;
    [[nodiscard]] bool IsTargetOnScreen(const Engine::Camera& camera) const;

    bool operator==(const WorldDirectionIndicator& other) const { return rect == other.rect; }
};

}  // namespace GameUI
