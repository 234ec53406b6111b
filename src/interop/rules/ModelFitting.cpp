/*
 * Repairs a model so that it agrees with a set of rules, and returns lines of text that tell what
 * was changed. For a list that must follow the rules, a step first compares it with them, then has
 * the rules rebuild the sub-model if it differs, and only then fits the single values by their
 * index. The steps share one `Fitter`, which holds the model and the lines. Their order counts:
 * the spells depend on the squad that the characters' step settles, and the victories on the
 * number of passed levels.
 */
#include "interop/rules/ModelFitting.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "interop/rules/GameModelConfig.h"

namespace Ostrevan::ModelFitting {
namespace {

constexpr int NO_LIMIT = std::numeric_limits<int>::max();

/// What a claim mask can hold: a bit for each kind of claim.
constexpr int32_t CLAIM_KINDS =
    (1 << static_cast<int>(RewardClaimType::RegularClaimed)) | (1 << static_cast<int>(RewardClaimType::OneShotClaimed));

/// Collects what it changes, a line each.
class Fitter {
public:
    explicit Fitter(GameModel& model) : model(model) {}

    GameModel& model;
    std::vector<std::string> changes;

    /// Into `low` to `high`; a `high` below `low` counts as `low`.
    void Clamp(int& value, int low, int high, std::string_view name) {
        // `std::clamp` is undefined for crossed bounds, hence the `std::max`. Bounds of 0 and -1
        // turn a value of 4 into 0. A value that already fits adds no line.
        const int fitted = std::clamp(value, low, std::max(low, high));
        if (fitted == value) return;
        changes.push_back(fmt::format("{} was {}, and is now {}.", name, value, fitted));
        value = fitted;
    }

    /// Rebuilds a sub-model by its rules' own refit, which carries over what the rules know.
    template <class SubRule, class SubModel>
    void Refit(const SubRule& rule, SubModel& subModel, std::string_view name, std::string_view why) {
        // `why` goes on with the sentence that `name` begins, as in "is missing".
        changes.push_back(fmt::format("{} {}, and is rebuilt from the rules.", name, why));
        // `TryUpdate` would pass over a sub-model whose version matches, but here the content is
        // wrong whatever the version says.
        rule.Update(model, subModel);
    }
};

/// Why a list does not follow the rules' list of the same things, or nothing when it does.
template <class Value, class Config>
std::string Mismatch(const std::vector<Value>& values, const std::vector<Config>& configs, auto valueId,
                     auto configId) {
    // The lengths come first, so that the loop can index both lists with `i`.
    if (values.size() != configs.size()) {
        return fmt::format("holds {} entries where the rules have {}", values.size(), configs.size());
    }
    // Order counts, because later steps find the rule of a value by its index: ids 1, 2 against
    // rules 2, 1 differ at [0].
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].*valueId != configs[i].*configId) {
            return fmt::format("holds the id {} at [{}], where the rules have {}", values[i].*valueId, i,
                               configs[i].*configId);
        }
    }
    return {};
}

template <class TValue>
std::string LineMismatch(const std::optional<ProgressLineData>& line, const ProgressLineConfig<TValue>& config) {
    if (!line) return "is missing";
    return Mismatch(line->Values, config.progressValueConfigs, &ProgressValue::GameConfigId,
                    &ProgressValueConfig::gameConfigId);
}

// Call it only with a line that `LineMismatch` finds nothing wrong with, since value `i` is
// measured by rule `i`. Level 0, which is a locked entry, is sound; experience has a floor of 0
// but no ceiling.
template <class TValue>
void FitProgress(Fitter& fitter, ProgressLineData& line, const ProgressLineConfig<TValue>& config,
                 std::string_view name) {
    for (int i = 0; i < CountOf(line.Values); ++i) {
        ProgressValue& value = line.Values[i];
        const std::string at = fmt::format("{}.ProgressLine.Values[{}]", name, i);
        fitter.Clamp(value.Level, 0, config.progressValueConfigs[i].MaxLevel(), at + ".Level");
        fitter.Clamp(value.Experience, 0, NO_LIMIT, at + ".Experience");
    }
}

void FitRun(Fitter& fitter, ActiveLevel& run, const GameModelConfig& rules) {
    const LocationLevelsModelConfig& levels = *rules.locationLevelsConfig;
    const std::string_view name = "LocationLevelsGameModel.ActiveLevel";
    // A run of a level that the rules lack is ended by the next start of any level, as after a change of rules.
    fitter.Clamp(run.SpellCardsRefreshCount, 0, CountOf(levels.refreshSpellsCosts),
                 fmt::format("{}.SpellCardsRefreshCount", name));
    // With 2 prices the count may be 0, 1 or 2, where 2 means that both have been used.
    fitter.Clamp(run.RevivesCount, 0, CountOf(levels.reviveCharacterCosts), fmt::format("{}.RevivesCount", name));
    // The length of this list stays as it is; only its values are fitted.
    for (int slot = 0; slot < CountOf(run.CharactersRewardExperience); ++slot) {
        fitter.Clamp(run.CharactersRewardExperience[slot], 0, NO_LIMIT,
                     fmt::format("{}.CharactersRewardExperience[{}]", name, slot));
    }

    const auto& resources = rules.inventoryConfig->resources;
    // A second map takes the entries to keep, so that nothing is erased from the one that the loop
    // walks.
    OrderedMap<ResourceId, int> collected;
    for (const auto& [id, count] : run.CollectedResources) {
        const std::string at = fmt::format("{}.CollectedResources[{}, {}]", name, id.resourceIndex, id.gameConfigId);
        // Index and id must both agree. A key of index 1 and id 20 is dropped where the rules have
        // id 30 at index 1, even if they have id 20 elsewhere.
        if (!IsIndexOf(id.resourceIndex, resources) || resources[id.resourceIndex].gameConfigId != id.gameConfigId) {
            fitter.changes.push_back(fmt::format("{} names no resource of the rules, and is dropped.", at));
            continue;
        }
        // A copy, because `count` is a const view of the entry and `Clamp` writes to its argument.
        int fitted = count;
        fitter.Clamp(fitted, 0, NO_LIMIT, at);
        collected.Set(id, fitted);
    }
    run.CollectedResources = std::move(collected);
}

void FitLevels(Fitter& fitter, const GameModelConfig& rules) {
    LocationLevelsGameModel& levels = fitter.model.LocationLevelsGameModel;
    const LocationLevelsModelConfig& config = *rules.locationLevelsConfig;
    const int levelCount = CountOf(config.locationLevels);
    // Winning the last level for the first time makes it as many as there are.
    fitter.Clamp(levels.PassedLevelsCount, std::max(0, config.passedLevelsCount), levelCount,
                 "LocationLevelsGameModel.PassedLevelsCount");
    // Needs the count fitted above for its upper bound. With 10 levels and 4 passed the greatest
    // index is 4, and with all 10 passed it is 9. Without levels the bound is -1, and `Clamp`
    // settles on 0.
    fitter.Clamp(levels.SelectedLevelIndex, 0, std::min(levels.PassedLevelsCount, levelCount - 1),
                 "LocationLevelsGameModel.SelectedLevelIndex");
    if (levels.ActiveLevel) FitRun(fitter, *levels.ActiveLevel, rules);
}

void FitInventory(Fitter& fitter, const GameModelConfig& rules) {
    InventoryGameModel& inventory = fitter.model.InventoryGameModel;
    const InventoryModelConfig& config = *rules.inventoryConfig;
    const std::string why = inventory.Resources
                                ? Mismatch(inventory.Resources->Values, config.resources, &ResourceValue::GameConfigId,
                                           &ResourceModelConfig::gameConfigId)
                                : "is missing";
    // The refit also fills in missing resources, so the loop below can dereference them.
    if (!why.empty()) fitter.Refit(config, inventory, "InventoryGameModel.Resources", why);
    for (int i = 0; i < CountOf(inventory.Resources->Values); ++i) {
        fitter.Clamp(inventory.Resources->Values[i].Count, 0, NO_LIMIT,
                     fmt::format("InventoryGameModel.Resources.Values[{}].Count", i));
    }
}

/// A squad holds each unlocked, shown character at most once, and someone.
bool IsSoundSquad(const CharactersGameModel& characters, const CharactersModelConfig& config) {
    const std::span<const int> slots = characters.Slots();
    // The number of slots comes from the default squad of the rules, so a squad of another length
    // is unsound even if its members are fine.
    if (!characters.Selection || CountOf(slots) != CountOf(config.selectionConfig.selectionIndexes)) return false;
    bool hasMember = false;
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (*slot == NO_INDEX) continue;
        const CharacterValueConfig* character = config.progressLine.Find(*slot);
        // The level may be read by the slot's index because the progress line was matched with the
        // rules before, and `Find` has just accepted the index.
        if (!character || character->hide || characters.Progress()[*slot].Level < 1) return false;
        // Searches the earlier slots only: in 3, 5, 3 the third slot finds the first, and the
        // squad is unsound.
        if (std::find(slots.begin(), slot, *slot) != slot) return false;
        hasMember = true;
    }
    return hasMember;
}

/// Tells whether it may have changed the squad, whose members' own spells then have to leave the decks.
bool FitCharacters(Fitter& fitter, const GameModelConfig& rules) {
    CharactersGameModel& characters = fitter.model.CharactersGameModel;
    const CharactersModelConfig& config = *rules.charactersConfig;
    const std::string why = LineMismatch(characters.ProgressLine, config.progressLine);
    // The refit chooses the squad anew as well.
    if (!why.empty()) fitter.Refit(config, characters, "CharactersGameModel.ProgressLine", why);
    FitProgress(fitter, *characters.ProgressLine, config.progressLine, "CharactersGameModel");
    // A sound squad can still be a new one, chosen by the refit above, so the answer is whether
    // there was a refit.
    if (IsSoundSquad(characters, config)) return !why.empty();

    // Copied now, because the selection is replaced below and the message needs the old members.
    const std::vector<int> slots(characters.Slots().begin(), characters.Slots().end());
    // The members that remain stay in their slots, and else the squad is the default one.
    BaseSelectionProgressLineModel old = characters;
    if (old.Selection) {
        for (auto slot = old.Selection->SelectedIndexes.begin(); slot != old.Selection->SelectedIndexes.end(); ++slot) {
            // `LoadSelection` does not look for repeats, so they are emptied here. The first of
            // two equal members keeps its slot: 3, 5, 3 goes on as 3, 5, `NO_INDEX`. Repeated
            // empty slots are merely emptied again.
            if (std::find(old.Selection->SelectedIndexes.begin(), slot, *slot) != slot) *slot = NO_INDEX;
        }
    }
    // This may also raise members of the default squad from level 0 to 1, in the model's own
    // progress line.
    characters.Selection = config.selectionConfig.LoadSelection(old, *characters.ProgressLine, config.progressLine);
    fitter.changes.push_back(fmt::format("CharactersGameModel.Selection.SelectedIndexes was [{}], and is now [{}].",
                                         fmt::join(slots, ", "), fmt::join(characters.Slots(), ", ")));
    return true;
}

std::string DecksMismatch(const SpellsGameModel& spells, const CharactersModelConfig& characters) {
    if (!spells.CharactersSpellsSelection) return "is missing";
    const auto& configs = characters.progressLine.progressValueConfigs;
    const std::span<const CharacterSpellValue> decks = spells.Decks();
    if (decks.size() != configs.size()) {
        return fmt::format("holds {} decks where the rules have {} characters", decks.size(), configs.size());
    }
    for (size_t i = 0; i < decks.size(); ++i) {
        // Deck `i` belongs to character `i`, so the two lists are walked together.
        if (decks[i].SelectedIdsLength() != configs[i].maxSpells) {
            return fmt::format("holds {} slots at [{}], where the rules have {}", decks[i].SelectedIdsLength(), i,
                               configs[i].maxSpells);
        }
    }
    return {};
}

void FitSpells(Fitter& fitter, const GameModelConfig& rules, bool hasNewSquad) {
    SpellsGameModel& spells = fitter.model.SpellsGameModel;
    const SpellsModelConfig& config = *rules.spellsConfig;
    std::string why = LineMismatch(spells.ProgressLine, config.progressLine);
    // One reason is enough, as the same refit serves the progress line and the decks.
    if (why.empty()) why = DecksMismatch(spells, *rules.charactersConfig);
    if (!why.empty()) {
        fitter.Refit(config, spells, "SpellsGameModel", why);
    } else if (hasNewSquad) {
        // Quietly: only the new members' own spells leave the decks, as a change of the squad always does.
        config.Update(fitter.model, spells);
    }
    FitProgress(fitter, *spells.ProgressLine, config.progressLine, "SpellsGameModel");

    // The decks exist and have the right lengths by now, but the indexes in their slots are still
    // unchecked.
    auto& decks = spells.CharactersSpellsSelection->Values;
    for (int deck = 0; deck < CountOf(decks); ++deck) {
        std::vector<int>& slots = decks[deck].SelectedSpellModelIndexes;
        for (int slot = 0; slot < CountOf(slots); ++slot) {
            // With 10 spells an index of 12 is emptied rather than clamped to 9, which would put a
            // spell in the deck that nobody chose.
            if (slots[slot] == NO_INDEX || IsIndexOf(slots[slot], spells.Progress())) continue;
            fitter.changes.push_back(fmt::format(
                "SpellsGameModel.CharactersSpellsSelection.Values[{}].SelectedSpellModelIndexes[{}] was {}, and is "
                "now empty.",
                deck, slot, slots[slot]));
            // Comes after the message, which still reads the old index.
            slots[slot] = NO_INDEX;
        }
    }
}

void FitRewards(Fitter& fitter, const GameModelConfig& rules) {
    DailyRewardsGameModel& rewards = fitter.model.DailyRewardsGameModel;
    const RewardsModelConfig& config = *rules.rewardsModelConfig;
    const int dayCount = CountOf(config.rewardDays);
    // Only the number of days is compared here; the claims of each day are fitted in the loop
    // below.
    if (CountOf(rewards.RewardDaysClaimInfo) != dayCount) {
        fitter.Refit(
            config, rewards, "DailyRewardsGameModel.RewardDaysClaimInfo",
            fmt::format("holds {} days where the rules have {}", rewards.RewardDaysClaimInfo.size(), dayCount));
    }

    // A reference, so the repairs below reach the model. With 7 days an index of 7 becomes 0; with
    // no days an index of 0 becomes `NO_INDEX`.
    int& day = rewards.DailyReward.CurrentRewardDayIndex;
    // A day past the cycle starts it again, as when the rules shorten it.
    if (day >= dayCount) {
        fitter.changes.push_back(
            fmt::format("DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex was {}, and is "
                        "now {}.",
                        day, dayCount > 0 ? 0 : NO_INDEX));
        day = dayCount > 0 ? 0 : NO_INDEX;
    }
    // Indexes that are too high were settled above, so only the floor can act here. `NO_INDEX` is
    // a sound value, and a lower one is raised to it.
    fitter.Clamp(day, NO_INDEX, NO_LIMIT, "DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex");
    fitter.Clamp(rewards.DailyReward.CheckingInRow, 0, NO_LIMIT, "DailyRewardsGameModel.DailyReward.CheckingInRow");

    for (int i = 0; i < CountOf(rewards.RewardDaysClaimInfo); ++i) {
        RewardClaimInfo& claim = rewards.RewardDaysClaimInfo[i];
        const std::string at = fmt::format("DailyRewardsGameModel.RewardDaysClaimInfo[{}]", i);
        // The kinds that it names stay claimed; the bits of no kind go.
        if ((claim.claimState.mask & ~CLAIM_KINDS) != 0) {
            // The mask is a set of bits, so `Clamp` would not do: its size does not tell which
            // bits belong to a kind.
            const int32_t fitted = claim.claimState.mask & CLAIM_KINDS;
            fitter.changes.push_back(
                fmt::format("{}.claimState.mask was {}, and is now {}.", at, claim.claimState.mask, fitted));
            claim.claimState.mask = fitted;
        }
        fitter.Clamp(claim.regularRewardsClaimed, 0, NO_LIMIT, at + ".regularRewardsClaimed");
        fitter.Clamp(claim.oneShotRewardsClaimed, 0, NO_LIMIT, at + ".oneShotRewardsClaimed");
    }
}

// Must run after `FitLevels`, since it raises the victories to the fitted number of passed levels:
// 3 victories with 5 levels passed become 5. It takes no rules, as its bounds come from the model
// alone.
void FitStatistic(Fitter& fitter) {
    StatisticGameModel& statistic = fitter.model.StatisticGameModel;
    fitter.Clamp(statistic.LoseCount, 0, NO_LIMIT, "StatisticGameModel.LoseCount");
    // Every level passed was won once.
    fitter.Clamp(statistic.VictoryCount, fitter.model.LocationLevelsGameModel.PassedLevelsCount, NO_LIMIT,
                 "StatisticGameModel.VictoryCount");
}

}  // namespace

// Changes `model` in place. The rules must have all their sub-rules, as
// `GameModelConfig::OnAfterDeserialize` makes sure, because the steps dereference those pointers
// without a test.
std::vector<std::string> Fit(GameModel& model, const GameModelConfig& rules) {
    Fitter fitter(model);
    FitLevels(fitter, rules);
    FitInventory(fitter, rules);
    const bool hasNewSquad = FitCharacters(fitter, rules);
    FitSpells(fitter, rules, hasNewSquad);
    FitRewards(fitter, rules);
    FitStatistic(fitter);
    // `changes` is a member of a local object, which a plain return would copy.
    return std::move(fitter.changes);
}

}  // namespace Ostrevan::ModelFitting
