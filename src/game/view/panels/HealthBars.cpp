/*
 * Feeds health into progress bars, for one entity or for a set of targets taken together.
 * AddTarget shows the shared bar, and removing the last target hides it.
 */
#include "game/view/panels/HealthBars.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/view/panels/Share.h"

using namespace Corvantis;

namespace GameLogic {

void HealthBarPanel::GameUpdate() {
    progressBar->SetProgress(Share::OfHealth(_target));
}

void GlobalHealthBarList::AddTarget(Entity target) {
    _targets.Add(target);
    progressBar->GetSceneObject().SetActive(true);
}

void GlobalHealthBarList::RemoveTarget(Entity target) {
    _targets.Remove(target);
    HideIfEmpty();
}

void GlobalHealthBarList::OnEnable() {
    ServiceLocator<GlobalHealthBarList>::Register(this);
    GameUpdateHelper::OnEnable();
    // Disabling does not clear the targets, so the bar is hidden here only if none is left.
    HideIfEmpty();
}

void GlobalHealthBarList::OnDisable() {
    GameUpdateHelper::OnDisable();
    ServiceLocator<GlobalHealthBarList>::UnRegister(this);
}

void GlobalHealthBarList::GameUpdate() {
    float value = 0;
    float maximum = 0;
    for (const Entity target : _targets) {
        const LimitedStat health = StatsContext().Read(target, StatType::Health).limitedStat;
        value += health.value;
        // Sums come before the division: 30 of 100 and 50 of 100 show 80 / 200 = 0.4. A negative
        // maximum counts as 0, so that it does not shrink the others' whole.
        maximum += std::max(health.maxValue.Value(), 0.f);
    }
    progressBar->SetProgress(Share::Of(value, maximum));
}

void GlobalHealthBarList::HideIfEmpty() const {
    if (_targets.IsEmpty()) progressBar->GetSceneObject().SetActive(false);
}

}  // namespace GameLogic
