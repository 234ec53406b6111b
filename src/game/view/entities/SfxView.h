#pragma once

#include "engine/scene/Transform.h"
#include "game/view/core/View.h"
#include "game/view/core/ViewSound.h"

namespace GameLogic {

/// The sounds of an entity's coming, its hits and its going.
class SfxView final : public View {
public:
    /// Without one, the sounds have no place.
    Engine::Handle<Engine::Transform> positionTarget;
    /// It follows the target, and is stopped when the entity goes.
    AudioEventTriggerArgs audioOnPlay;
    AudioEventTriggerArgs audioOnStop;
    AudioEventTriggerArgs audioOnHitDealt;

    void OnInitialize() override { _sound.PlayAttached(audioOnPlay, positionTarget); }
    void OnUpdate() override;
    void OnDeInitialize() override;
    void OnDestroyed() override { _sound.Stop(); }

private:
    ViewSound _sound;

    REFLECT(SfxView, (View), positionTarget, audioOnPlay, audioOnStop, audioOnHitDealt)
};

}  // namespace GameLogic
