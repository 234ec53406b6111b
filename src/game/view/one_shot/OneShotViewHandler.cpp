#include "game/view/one_shot/OneShotViewHandler.h"

#include <algorithm>
#include <cmath>

#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/World.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ShapeRenderer.h"
#include "engine/scene/Time.h"
#include "game/battle/characters/Character.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/view/core/GroundSpace.h"
#include "game/view/one_shot/HitShape.h"
#include "generic/pools/TemplatePoolExt.h"
#include "runtime/core/Convert.h"

using namespace Corvantis;
using namespace Engine;
using namespace Generic;

namespace GameLogic {

namespace {

/// In a float this carries a whole ratio of 2 or more up to the next number, which gives it a cell in its middle.
constexpr float ALMOST_ONE = 0.9999999f;

}  // namespace

void OneShotViewHandler::Initialize() {
    const HitContext& hit = Context();
    _currentDuration = duration;
    _attachedTo = FindAnchor();
    GetTransform().SetPositionAndRotation(GroundSpace::ToScene(hit.position), hit.rotation.ToQuaternion());
    FollowAnchor();

    if (scaleTarget) scaleTarget->SetLocalScale(HitShape::Size(hit));
    if (particleSector) particleSector->custom1.x = hit.sectorRad / (2 * std::numbers::pi_v<float>);
    if (sector) HitShape::FitSector(*sector, hit);
    if (discreteFieldRoot && discreteFieldTemplate) LayDiscreteField();

    _sound.PlayAttached(audioOnPlay, &GetTransform());
    // The hit is only queued as yet: whom it has damaged is known once the tick is over.
    if (!onHitDealt.empty())
        _hitSound = World::LateExecuteOnceEvent().Subscribe(this, &OneShotViewHandler::TryPlayHitSound);
}

void OneShotViewHandler::DeInitialize() {
    if (discreteFieldTemplate) TemplatePoolExt::RetrieveInstances(*discreteFieldTemplate, _discreteField);
    _sound.Stop();
    ViewSound::PlayAt(audioOnStop, &GetTransform());
    Retrieve();
}

void OneShotViewHandler::LateUpdate() {
    FollowAnchor();
    if (!(_currentDuration > 0)) return DeInitialize();
    _currentDuration -= Time::DeltaTime();
}

Entity OneShotViewHandler::FindAnchor() const {
    // A delayed hit outlives its spell, whose id may by now be that of somebody else's.
    if (!EntitiesStateExt::IsExist(Context().source)) return Entity::EMPTY;
    switch (attachType) {
        case AttachType::ToCharacter: return ArchetypesStateExt::Read<CharacterOwner>(Context().source).character;
        case AttachType::ToSource: return Context().source;
        default: return Entity::EMPTY;
    }
}

void OneShotViewHandler::FollowAnchor() const {
    if (_attachedTo.IsEmpty() || !EntitiesState::Instance() || !EntitiesStateExt::IsExist(_attachedTo)) return;
    GetTransform().SetPosition(GroundSpace::ToScene(PhysicsStatePartExt::ReadPosition(_attachedTo)));
}

void OneShotViewHandler::LayDiscreteField() {
    const HitContext& hit = Context();
    const float width = hit.hasWidth ? hit.width : hit.length;
    const auto [shortSide, fieldLength] = std::minmax(width, hit.length);
    if (!(shortSide > 0) || !std::isfinite(fieldLength)) return;
    // A hair-thin hit would ask the pool for millions of cells in one frame; fewer, larger ones cover it just as well.
    const int wanted = Saturate(fieldLength / shortSide + ALMOST_ONE);
    const int count = std::min(wanted, MAX_FIELD_CELLS);
    const float cellSize = wanted > count ? fieldLength / count : shortSide;

    const Rotation angle = hit.rotation + (width > hit.length ? Float2MathExt::QUARTER_TURN : 0);
    discreteFieldRoot->SetLocalRotation(angle.ToQuaternion());
    discreteFieldRoot->SetLocalScale(Vec3(cellSize));

    TemplatePoolExt::AllocateInstances(*discreteFieldTemplate, _discreteField, count);
    for (const Handle<Transform>& cell : _discreteField) {
        cell->SetParent(discreteFieldRoot);
        cell->SetLocalScale(Vec3(1));
    }

    // Pairs go from both ends inwards; an odd one out takes the middle.
    if (count % 2 == 1) _discreteField[count - 1]->SetLocalPosition({});
    float offset = fieldLength / (2 * cellSize) - 0.5f;
    for (int i = 0; i < count / 2; ++i, offset -= 1) {
        _discreteField[i]->SetLocalPosition({0, 0, offset});
        _discreteField[count / 2 + i]->SetLocalPosition({0, 0, -offset});
    }
    for (const Handle<Transform>& cell : _discreteField) cell->GetSceneObject().SetActive(true);
}

void OneShotViewHandler::TryPlayHitSound() const {
    if (!EntitiesStateExt::IsExist(Context().source)) return;
    const int count = ArchetypesStateExt::Read<DamageDealt>(Context().source).count;
    for (int i = 0; i < count; ++i) ViewSound::PlayAt(audioOnHitDealt, &GetTransform());
}

}  // namespace GameLogic
