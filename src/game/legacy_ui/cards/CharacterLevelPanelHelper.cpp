/*
 * Draws two experience bars on one scale, one with the added experience and one without, and marks
 * when the sum is enough for the next level.
 */
#include "game/legacy_ui/cards/CharacterLevelPanelHelper.h"

#include "game/legacy_ui/resources/ProgressQueries.h"

namespace GameUI {

void CharacterLevelPanelHelper::Show(CharacterCardInfoContext context) const {
    Show(context, showGameRewardExperience ? ProgressQueries::EarnedExperience(context.SlotIndex()) : 0);
}

void CharacterLevelPanelHelper::Show(CharacterCardInfoContext context, int experienceToAdd) const {
    GetSceneObject().SetActive(true);

    const bool isLocked = !context.IsCardPurchased() && context.IsPurchaseLocked();
    const auto current = static_cast<float>(isLocked ? 0 : context.CurrentExperience());
    const float total = isLocked ? 0 : current + static_cast<float>(experienceToAdd);
    // A locked card shows 0 of at least 1, so its bars are empty and `total >= required` cannot
    // hold.
    const auto required = static_cast<float>(std::max(context.RequiredExperience(), isLocked ? 1 : 0));
    newExperienceProgress->SetProgress(total, required);
    experienceProgress->SetProgress(current, required);

    const int level = context.CurrentLevel();
    const bool isLevelUpReached = total >= required && context.HasUpgrade();
    // At level 3 this shows 3 of 4, and 3 of 3 once the level-up is reached.
    if (levelUpProgress) levelUpProgress->SetProgress(level, isLevelUpReached ? level : level + 1);
    if (levelUpHighlight) levelUpHighlight->SetActive(isLevelUpReached);
}

}  // namespace GameUI
