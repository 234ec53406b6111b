#pragma once

#include "corvantis/world/Entity.h"
#include "game/legacy_ui/base/highlights/ProgressBarHelper.h"
#include "game/view/panels/GameUpdateHelper.h"
#include "runtime/core/OrderedMap.h"

namespace GameLogic {

/// The health of one entity.
class HealthBarPanel final : public GameUpdateHelper {
public:
    Engine::Handle<Generic::ProgressBarHelper> progressBar;

    void Initialize(Corvantis::Entity target) { _target = target; }

private:
    void GameUpdate() override;

    Corvantis::Entity _target;

    REFLECT(HealthBarPanel, (GameUpdateHelper), progressBar)
};

/// The summed health of the bosses. It is a service while it is enabled. The bar is hidden while there are none, so it
/// must be on another object than the list.
class GlobalHealthBarList final : public GameUpdateHelper {
public:
    Engine::Handle<Generic::ProgressBarHelper> progressBar;

    void AddTarget(Corvantis::Entity target);
    void RemoveTarget(Corvantis::Entity target);

private:
    void OnEnable() override;
    void OnDisable() override;
    void GameUpdate() override;

    void HideIfEmpty() const;

    OrderedSet<Corvantis::Entity> _targets;

    REFLECT(GlobalHealthBarList, (GameUpdateHelper), progressBar)
};

}  // namespace GameLogic
