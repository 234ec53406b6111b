#pragma once

#include "engine/scene/Component.h"
#include "game/battle/gizmo/GizmoExt.h"

namespace GameLogic {

/// Draws and ages the gizmo requests, once a frame.
class GizmoDrawer final : public Engine::Component {
    void LateUpdate() override {
        GizmoExt::DrawGizmo();
        GizmoExt::ClearGizmo();
    }
};

}  // namespace GameLogic
