/*
 * Carries a run through its life: choosing a level, starting it, reporting its status, buying
 * refreshes and revivals, and ending it. `ActiveLevel` is the shared state: while it is empty a
 * level can be chosen and started, and the purchases need it filled. Status changes and the ending
 * go through `ActiveLevelExt`, while `RunPurchase` holds the one buying rule that both purchases
 * share.
 */
#include "interop/events/LocationLevelEvents.h"

#include "interop/events/ActiveLevelExt.h"
#include "interop/events/ChangeResourceExt.h"
#include "interop/rules/LocationLevelsModelConfig.h"

namespace Ostrevan {
namespace {

/// Something that a run can buy a limited number of times, each at its own price.
struct RunPurchase {
    ActiveLevelStatus requiredStatus;
    // Names the counter in the run, which doubles as the index of the next price.
    int ActiveLevel::* timesBought;
    std::vector<ComplexResourceCost> LocationLevelsModelConfig::* prices;

    [[nodiscard]] bool Try(const GameModel& model) const {
        const auto& run = model.LocationLevelsGameModel.ActiveLevel;
        if (!run || run->Status != requiredStatus) return false;
        const auto& costs = LocationLevelsModelConfig::Current().*prices;
        const int times = *run.*timesBought;
        // The length of the price list is the limit: with three prices, counts 0, 1 and 2 can buy,
        // and 3 is refused before `costs` is indexed.
        return IsIndexOf(times, costs) &&
               ChangeResourceExt::TrySpendResources(model.InventoryGameModel, costs[times].resources);
    }

    void Execute(GameModel& model) const {
        int& times = Require(model.LocationLevelsGameModel.ActiveLevel).*timesBought;
        ChangeResourceExt::ExecuteSpendResources(model,
                                                 At(LocationLevelsModelConfig::Current().*prices, times).resources);
        // Only after paying, because the count picks the price: the first purchase pays entry 0
        // and leaves entry 1 for the next.
        ++times;
    }
};

constexpr RunPurchase REFRESH_SPELLS{ActiveLevelStatus::Playing, &ActiveLevel::SpellCardsRefreshCount,
                                     &LocationLevelsModelConfig::refreshSpellsCosts};
constexpr RunPurchase REVIVE_PLAYER{ActiveLevelStatus::PlayerDefeated, &ActiveLevel::RevivesCount,
                                    &LocationLevelsModelConfig::reviveCharacterCosts};

}  // namespace

bool SelectLevelEvent::Try(const GameModel& model) const {
    const LocationLevelsGameModel& levels = model.LocationLevelsGameModel;
    // With three levels passed, indexes 0 to 3 are open, 3 being the first not yet passed.
    return !levels.ActiveLevel && levelIndex <= levels.PassedLevelsCount && levelIndex != levels.SelectedLevelIndex &&
           IsIndexOf(levelIndex, LocationLevelsModelConfig::Current().locationLevels);
}

void SelectLevelEvent::ApplyExecute(GameModel& model) const {
    model.LocationLevelsGameModel.SelectedLevelIndex = levelIndex;
}

bool PlaySelectedLevelEvent::Try(const GameModel& model) const {
    return !model.LocationLevelsGameModel.ActiveLevel;
}

void PlaySelectedLevelEvent::ApplyExecute(GameModel& model) const {
    LocationLevelsGameModel& levels = model.LocationLevelsGameModel;
    // The run takes the selected index as it stands now; `SelectLevelEvent` is refused for as long
    // as the run exists.
    levels.ActiveLevel.emplace(levels.SelectedLevelIndex, CountOf(model.CharactersGameModel.Slots()));
}

bool ChangeActiveLevelStatusEvent::Try(const GameModel& model) const {
    return ActiveLevelExt::TryChangeStatus(model, activeLevelStatus);
}

void ChangeActiveLevelStatusEvent::ApplyExecute(GameModel& model) const {
    ActiveLevelExt::ChangeStatus(model, activeLevelStatus);
}

bool RefreshSpellCardsEvent::Try(const GameModel& model) const {
    return REFRESH_SPELLS.Try(model);
}

void RefreshSpellCardsEvent::ApplyExecute(GameModel& model) const {
    REFRESH_SPELLS.Execute(model);
}

bool RevivePlayerEvent::Try(const GameModel& model) const {
    return REVIVE_PLAYER.Try(model);
}

void RevivePlayerEvent::ApplyExecute(GameModel& model) const {
    REVIVE_PLAYER.Execute(model);
    // Without this the run would stay defeated, and the same defeat could be paid for again.
    ActiveLevelExt::ChangeStatus(model, ActiveLevelStatus::Playing);
}

bool EndActiveLevelEvent::Try(const GameModel& model) const {
    return ActiveLevelExt::TryEndLevel(model);
}

void EndActiveLevelEvent::ApplyExecute(GameModel& model) const {
    ActiveLevelExt::EndLevel(model);
}

}  // namespace Ostrevan
