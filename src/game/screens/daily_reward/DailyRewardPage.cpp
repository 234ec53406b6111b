/*
 * Plays one of two animations on a row's dot, by whether the service lets a day of that row be
 * claimed. It decides on show, then again at each day update until the row hides or the layout is
 * cleared.
 */
#include "game/screens/daily_reward/DailyRewardPage.h"

#include <algorithm>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/DailyRewardService.h"

namespace GameUI {

void DailyRewardPage::OnInitialized() {
    _service = &Corvantis::ServiceLocator<Game::DailyRewardService>::Get();
}

void DailyRewardPage::OnShowElement(const Generic::ArrayReference<DailyRewardRow>&) {
    UpdateState(/*immediate=*/true);
    _dayChanges = _service->Updated.Subscribe(this, &DailyRewardPage::OnDayUpdated);
}

// Scans the whole row each time, since an update may concern a day of another row. A row without
// days counts as having nothing to claim.
void DailyRewardPage::UpdateState(bool immediate) {
    const auto& days = GetArgs().Reference.Value().Items;
    const bool canClaim =
        std::ranges::any_of(days, [&](int index) { return _service->CanClaim(Require(days[index].model)); });
    PlayAnimation(canClaim ? Layout().enableAnimationKey : Layout().disableAnimationKey, immediate);
}

}  // namespace GameUI
