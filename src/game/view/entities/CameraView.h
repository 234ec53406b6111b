#pragma once

#include <optional>

#include "engine/render/scene/Camera.h"
#include "game/config/settings/CameraConfig.h"
#include "game/view/core/View.h"
#include "runtime/core/Event.h"

namespace GameLogic {

/// Places the battle's camera by the squad's level. It is a service while it shows its entity.
class CameraView final : public View {
public:
    /// Only one of the two is active: the second when the battle demonstrates a spell.
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::Camera> showCaseCamera;
    /// The seconds that a move to new settings takes. The very first are applied at once.
    float setupSettingsTime = 1;

    /// What the camera follows.
    [[nodiscard]] Engine::Transform& CameraPoint() const;
    [[nodiscard]] Vec3 ForwardDirection() const { return _forwardDirection; }

    void OnInitialize() override;
    void OnUpdate() override;
    void OnDeInitialize() override;
    void OnDestroyed() override { OnDeInitialize(); }

private:
    void PlayerLevelSetEvent(int level);
    void ApplySettings();

    bool _isShowCase = false;
    CameraSettings _fromSettings;
    std::optional<CameraSettings> _currentSettings;
    CameraSettings _targetSettings;
    float _setupSettingsProgress = 1;
    Vec3 _forwardDirection;
    Subscription _levels;

    REFLECT(CameraView, (View), camera, showCaseCamera, setupSettingsTime)
};

}  // namespace GameLogic
