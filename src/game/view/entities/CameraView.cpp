/*
 * Turns the squad's level into a camera placement. A level event picks the target settings, and
 * `OnUpdate` then blends towards them until the progress reaches 1. The view registers itself as a
 * service only after the camera has been placed or its move has been set up.
 */
#include "game/view/entities/CameraView.h"

#include "engine/scene/Time.h"
#include "game/battle/setup/GameWorldSettings.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/view/core/ViewHandler.h"

using namespace Corvantis;

namespace GameLogic {

Engine::Transform& CameraView::CameraPoint() const {
    return Handler().GetTransform();
}

void CameraView::OnInitialize() {
    _isShowCase = ServiceLocator<GameWorldSettings>::Instance().IsShowCaseMode();
    camera->GetSceneObject().SetActive(!_isShowCase);
    showCaseCamera->GetSceneObject().SetActive(_isShowCase);

    // Called by hand for the level already reached, without waiting for the next event.
    PlayerLevelSetEvent(ServiceLocator<PlayerExperienceStatePart>::Require().CurrentLevel());
    _levels = PlayerExperienceStatePart::SubscribePlayerLevelSetEvent({this, &CameraView::PlayerLevelSetEvent});
    ServiceLocator<CameraView>::Register(this);
}

void CameraView::OnUpdate() {
    if (_setupSettingsProgress >= 1) return;
    // With a time of 2 seconds, a frame of 0.5 adds 0.25. A time of 0 finishes the move in one
    // step instead of dividing by it.
    _setupSettingsProgress += setupSettingsTime > 0 ? Engine::Time::DeltaTime() / setupSettingsTime : 1;
    ApplySettings();
}

void CameraView::OnDeInitialize() {
    ServiceLocator<CameraView>::UnRegister(this);
    _levels.Dispose();
}

void CameraView::PlayerLevelSetEvent(int level) {
    const CameraSettings& target = ServiceLocator<const CameraConfig>::Require().SettingsFor(level, _isShowCase);
    if (_currentSettings && _currentSettings->offset == target.offset && _currentSettings->rotation == target.rotation)
        return;

    // Starting from the current settings, even halfway through a move, keeps the camera from
    // jumping when levels follow closely.
    _fromSettings = _currentSettings.value_or(target);
    _targetSettings = target;
    _setupSettingsProgress = _currentSettings ? 0 : 1;
    // `OnUpdate` skips a progress of 1, so the first settings have to be applied here.
    if (!_currentSettings) ApplySettings();
}

void CameraView::ApplySettings() {
    _currentSettings = _fromSettings.Lerp(_targetSettings, _setupSettingsProgress);
    Engine::Transform& transform = (_isShowCase ? showCaseCamera : camera)->GetTransform();
    transform.SetLocalPosition(_currentSettings->offset);
    transform.SetRotation(_currentSettings->rotation);
    _forwardDirection = transform.Forward();
}

}  // namespace GameLogic
