#pragma once

#include "corvantis/world/Entity.h"
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/view/panels/GameUpdateHelper.h"

namespace GameLogic {

/// The charge and the cooldown of a squad member's active spell.
class ActiveSpellBarPanel final : public GameUpdateHelper {
public:
    void Initialize(Corvantis::Entity target) { _target = target; }

private:
    void GameUpdate() override;

    Engine::Handle<Generic::ProgressBarHelper> _chargeBar;
    Engine::Handle<Generic::ProgressBarHelper> _cooldownBar;
    /// Has the cooldown bar fill up, in place of running down.
    bool _invertCooldownProgress = false;
    Corvantis::Entity _target;

    REFLECT(ActiveSpellBarPanel, (GameUpdateHelper), _chargeBar, _cooldownBar, _invertCooldownProgress)
};

}  // namespace GameLogic
