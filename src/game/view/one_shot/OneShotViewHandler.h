#pragma once

#include "corvantis/collections/SimpleList.h"
#include "game/battle/display/HitContext.h"
#include "game/view/core/ViewPool.h"
#include "game/view/core/ViewSound.h"
#include "runtime/core/Event.h"

namespace Engine {
class Disc;
class ParticleSystem;
}  // namespace Engine

namespace GameLogic {

enum class AttachType { ToHitPosition, ToSource, ToCharacter };
REFLECT_ENUM(AttachType, ToHitPosition, ToSource, ToCharacter)

/// Shows one hit, for `duration` and a frame. It goes by the frame's time, so it also ends during a pause.
/// Every node that it names is optional.
class OneShotViewHandler final : public PooledViewOf<HitContext> {
public:
    static constexpr int MAX_FIELD_CELLS = 64;

    AttachType attachType = AttachType::ToHitPosition;
    /// Gets the hit's size.
    Engine::Handle<Engine::Transform> scaleTarget;
    float duration = 0;

    Engine::Handle<Engine::Disc> sector;
    /// Gets the sector's share of a turn, in the x of its first custom vector.
    Engine::Handle<Engine::ParticleSystem> particleSector;

    /// With both, the hit is paved along its longer side with square copies of the template.
    /// A field of more than `MAX_FIELD_CELLS` gets that many, larger ones; one that is infinitely long gets none.
    Engine::Handle<Engine::Transform> discreteFieldRoot;
    Engine::Handle<Engine::Transform> discreteFieldTemplate;

    /// Only its length counts: while it is empty, `audioOnHitDealt` is not played.
    std::vector<Engine::Handle<Engine::Component>> onHitDealt;
    AudioEventTriggerArgs audioOnPlay;
    AudioEventTriggerArgs audioOnStop;
    /// Once for each target that was damaged.
    AudioEventTriggerArgs audioOnHitDealt;

    void Initialize() override;
    void DeInitialize() override;

private:
    void LateUpdate() override;
    void OnDestroy() override { _sound.Stop(); }

    [[nodiscard]] Corvantis::Entity FindAnchor() const;
    void FollowAnchor() const;
    void LayDiscreteField();
    void TryPlayHitSound() const;

    Corvantis::SimpleList<Engine::Handle<Engine::Transform>> _discreteField;
    float _currentDuration = 0;
    Corvantis::Entity _attachedTo;
    ViewSound _sound;
    Subscription _hitSound;

    REFLECT(OneShotViewHandler, (PooledViewOf<HitContext>), attachType, scaleTarget, duration, sector, particleSector,
            discreteFieldRoot, discreteFieldTemplate, onHitDealt, audioOnPlay, audioOnStop, audioOnHitDealt)
};

}  // namespace GameLogic
