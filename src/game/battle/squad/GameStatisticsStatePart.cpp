/*
 * Adds up what is reported to it during a battle and passes each new kill total to the event's
 * handlers. The totals belong to the object, while the event is static and shared.
 */
#include "game/battle/squad/GameStatisticsStatePart.h"

#include "corvantis/services/QLog.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/characters/Character.h"
#include "game/battle/hits/HitStatePart.h"

using namespace Corvantis;
using namespace Corvantis::ArchetypesStateExt;

namespace GameLogic {

namespace {

template <class TComponent>
bool ExistsWith(Entity entity) {
    // Existence comes first, so that no component is looked up on an entity that is gone.
    return EntitiesStateExt::IsExist(entity) && Has<TComponent>(entity);
}

}  // namespace

GameStatisticsStatePart::GameStatisticsStatePart() {
    OnKillCountChanged().Invoke(0);
}

Event<int>& GameStatisticsStatePart::OnKillCountChanged() {
    return Static<Event<int>, GameStatisticsStatePart>();
}

void GameStatisticsStatePart::OnEnemiesDefeated(int defeatedCount) {
    _enemiesDefeatedCount += defeatedCount;
    OnKillCountChanged().Invoke(_enemiesDefeatedCount);
}

void GameStatisticsStatePart::OnPlayerDamageReceived(const DamageReceived& damage) {
    _receivedDamage += damage.totalDamage;

    Entity attacker = damage.lastHit;
    // A last hit that is not itself a character is traced one step, to the character that owns it.
    if (!ExistsWith<Character>(attacker) && ExistsWith<CharacterOwner>(attacker))
        attacker = Read<CharacterOwner>(attacker).character;
    // The owner may be gone too. The damage still counts then, and the earlier id stays.
    if (ExistsWith<Character>(attacker)) _lastHitCharacterId = Read<Character>(attacker).id;
}

void GameStatisticsStatePart::OnStepCompleteScreenOpened() const {
    QLog::Log(this, "Not implemented");
}

void GameStatisticsStatePart::OnStepCompleteScreenClosed() const {
    QLog::Log(this, "Not implemented");
}

}  // namespace GameLogic
