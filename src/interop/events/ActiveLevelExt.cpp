/*
 * Decides which status changes a run allows, and settles the run when it ends. Settling first pays
 * out what was collected, in full or after a penalty, then fills up the characters' experience,
 * and removes the run last. The `Try` functions only read the model, and the others rely on an
 * active run being there.
 */
#include "interop/events/ActiveLevelExt.h"

#include "interop/events/ChangeResourceExt.h"
#include "interop/rules/GameModelConfig.h"

namespace Ostrevan::ActiveLevelExt {
namespace {

void ReceiveWinReward(GameModel& model, const ActiveLevel& run) {
    for (const auto& [id, count] : run.CollectedResources) ChangeResourceExt::ExecuteChangeResource(model, {id, count});

    int& passedLevelsCount = model.LocationLevelsGameModel.PassedLevelsCount;
    // Levels are passed in order. With 3 passed, winning index 3 is a first win and raises the
    // count to 4; winning index 1 pays `winRewards` and leaves it at 3. This is settled before the
    // rewards run, as they may change the model.
    const bool isFirstWin = run.ActiveLevelIndex == passedLevelsCount;
    const auto& levels = LocationLevelsModelConfig::Current().locationLevels;
    if (IsIndexOf(run.ActiveLevelIndex, levels)) {
        const LocationLevelConfig& level = levels[run.ActiveLevelIndex];
        RewardsModelConfig::ExecuteRewards(model, isFirstWin ? level.firstWinRewards : level.winRewards);
    }
    // Outside the range check, so a first win still counts when the config no longer has the
    // level.
    passedLevelsCount = WrappingAdd(passedLevelsCount, isFirstWin);
    model.StatisticGameModel.VictoryCount = WrappingAdd(model.StatisticGameModel.VictoryCount, 1);
}

void ReceiveLoseReward(GameModel& model, const ActiveLevel& run) {
    const LocationLevelsModelConfig& rules = LocationLevelsModelConfig::Current();
    for (const auto& [id, count] : run.CollectedResources) {
        ChangeResourceExt::ExecuteChangeResource(model, {id, rules.ApplyPenalty(count)});
    }
    model.StatisticGameModel.LoseCount = WrappingAdd(model.StatisticGameModel.LoseCount, 1);
}

/// Experience fills up to what the next level needs; only buying that level raises it.
void ApplyCharactersExperience(CharactersGameModel& characters, const ActiveLevel& run) {
    for (int slot = 0; slot < CountOf(characters.Slots()); ++slot) {
        // `slot` is the place in the team and selects the experience earned; `index` is the
        // character there and selects its config and progress.
        const int index = characters.Slots()[slot];
        const CharacterValueConfig* config = CharactersModelConfig::Current().progressLine.Find(index);
        if (!config || !IsIndexOf(index, characters.Progress())) continue;

        ProgressValue& value = characters.ProgressLine->Values[index];
        // A character past the last level-up has no limit to fill towards, so its experience stays
        // as it is.
        if (!IsIndexOf(value.Level, config->levelUpConfigs)) continue;
        const int earned = IsIndexOf(slot, run.CharactersRewardExperience) ? run.CharactersRewardExperience[slot] : 0;
        // With 80 held, 50 earned and 100 needed, the value stops at 100 and the other 30 are
        // lost. A value already above the limit is cut down to it, even if nothing was earned.
        value.Experience = std::min(WrappingAdd(value.Experience, earned),
                                    config->levelUpConfigs[value.Level].requirements.experienceToNextLevel);
    }
}

}  // namespace

bool TryChangeStatus(const GameModel& model, ActiveLevelStatus status) {
    const auto& run = model.LocationLevelsGameModel.ActiveLevel;
    if (!run || run->Status == status) return false;
    // A run in play may take any other status, and a defeated one may only return to play. No
    // other status can be left.
    return run->Status == ActiveLevelStatus::Playing ||
           (run->Status == ActiveLevelStatus::PlayerDefeated && status == ActiveLevelStatus::Playing);
}

void ChangeStatus(GameModel& model, ActiveLevelStatus status) {
    Require(model.LocationLevelsGameModel.ActiveLevel).Status = status;
}

bool TryEndLevel(const GameModel& model) {
    return model.LocationLevelsGameModel.ActiveLevel.has_value();
}

void EndLevel(GameModel& model) {
    const ActiveLevel& run = Require(model.LocationLevelsGameModel.ActiveLevel);
    // Anything but a victory settles as a loss, including a run that is still being played.
    if (run.Status == ActiveLevelStatus::PlayerVictory) {
        ReceiveWinReward(model, run);
    } else {
        ReceiveLoseReward(model, run);
    }
    ApplyCharactersExperience(model.CharactersGameModel, run);
    // `run` refers to this very object, so the reset has to follow its last use.
    model.LocationLevelsGameModel.ActiveLevel.reset();
}

}  // namespace Ostrevan::ActiveLevelExt
