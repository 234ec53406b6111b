/*
 * Refreshes the charge and cooldown bars from the squad's data after a game update. Initialize has
 * to name the target first; while that does not exist, the bars keep what they last showed.
 */
#include "game/view/panels/ActiveSpellBarPanel.h"

#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/World.h"
#include "game/battle/characters/PlayerCharacterConfigData.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/view/panels/Share.h"

using namespace Corvantis;

namespace GameLogic {

void ActiveSpellBarPanel::GameUpdate() {
    if (!EntitiesStateExt::IsExist(_target)) return;

    const PlayerCharacterData& data =
        ServiceLocator<PlayerStatePart>::Require().squadData.GetPlayerCharacterData(_target);
    const PlayerCharacterConfigData& config = Require(data.playerConfig, "character config");
    const float sinceCast = Require(World::Instance(), "world").Time() - data.lastTimeActiveSpellCast;
    // At 4 seconds into a cooldown of 10 this is 0.4: the bar shows 0.6, or 0.4 when inverted.
    const float cooldown = Share::Of(sinceCast, config.activeSpellCastCooldown);
    _chargeBar->SetProgress(Share::Of(data.activeSpellCharge, config.activeSpellCastCharge));
    _cooldownBar->SetProgress(_invertCooldownProgress ? cooldown : 1 - cooldown);
}

}  // namespace GameLogic
