/*
 * Sets only the height of a node, read from a curve at the ratio of currentDuration to duration; x
 * and z stay.
 */
#include "game/view/entities/SpellHeightView.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/spells/state/SpellComponents.h"

namespace GameLogic {

void SpellHeightView::OnUpdate() {
    if (!heightTarget || !Corvantis::EntitiesStateExt::IsExist(GetEntity())) return;
    const auto& life = Corvantis::ArchetypesStateExt::Read<SpellDurationComponent>(GetEntity());
    if (!(life.duration > 0)) return;

    Vec3 position = heightTarget->Position();
    // A curve that ends at 2 is read at 2 * 3 / 6 = 1 for a currentDuration of 3 and a duration of
    // 6.
    position.y = heightCurve.Evaluate(heightCurve.EndTime() * life.currentDuration / life.duration);
    heightTarget->SetPosition(position);
}

}  // namespace GameLogic
