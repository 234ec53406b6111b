/*
 * Walks the rules section by section and throws at the first value that breaks an invariant,
 * naming it by its path. The section functions open a Step for each member or entry they enter,
 * which lengthens the path held by the one RulesCheck they share, and Fail puts that path into the
 * exception. A failed Expect does not return, so the code after it may index or dereference what
 * was tested. Check takes a whole set of rules, while CheckSent tests a single reward event
 * against the rules in force.
 */
#include "interop/rules/RulesCheck.h"

#include <cmath>

#include <fmt/format.h>

#include "interop/rules/GameModelConfig.h"
#include "interop/rules/IGameModelChangeEvent.h"

namespace Ostrevan {
namespace {

/// Saves and settings find an entry by its id, so two with one id would share their progress and their look.
template <class Entry, class Key>
void ExpectUniqueIds(RulesCheck& check, const std::vector<Entry>& entries, std::string_view list, Key key) {
    const RulesCheck::Step step(check, list);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Looking back from each entry blames the later of a pair: ids 5, 7, 5 fail at entry 2,
        // with entry 0 named in the message.
        for (size_t earlier = 0; earlier < i; ++earlier) {
            if (entries[earlier].*key != entries[i].*key) continue;
            const RulesCheck::Step at(check, i);
            // The empty member makes the path end at the entry itself, not at a field of it.
            check.Fail({}, fmt::format("Its id {} is that of entry {} too.", entries[i].*key, earlier));
        }
    }
}

// `member` may be a name or an index in brackets, so this serves a single cost and an entry of a
// list of costs alike. A bad count in the second price gives a path that ends in
// "resources[1].count".
void ExpectCost(RulesCheck& check, const ComplexResourceCost& cost, std::string_view member) {
    const RulesCheck::Step step(check, member);
    const RulesCheck::Step list(check, "resources");
    // An empty list passes, which is how something free is written.
    for (size_t i = 0; i < cost.resources.size(); ++i) {
        const RulesCheck::Step at(check, i);
        const ResourceCost& price = cost.resources[i];
        check.ExpectResource(price.resourceId, "resourceId");
        // A cost of 0 could never be paid; what is free has no costs.
        check.ExpectAmount(price.count, "count");
        // Each cost of a list is tested against the count alone, so two of one resource could be paid with too little.
        for (size_t earlier = 0; earlier < i; ++earlier) {
            check.Expect(cost.resources[earlier].resourceId.resourceIndex != price.resourceId.resourceIndex,
                         "resourceId", fmt::format("The resource is named by cost {} already.", earlier));
        }
    }
}

// An empty list passes here; a caller that needs a reward tests for that itself.
void ExpectRewards(RulesCheck& check, const std::vector<Reward>& rewards, std::string_view member) {
    const RulesCheck::Step step(check, member);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RulesCheck::Step at(check, i);
        const auto& event = rewards[i].rewardEvent;
        // This must come before the call below, which dereferences the event: a null one throws
        // here.
        check.Expect(event != nullptr, "rewardEvent", "A reward needs its event.");
        // The event checks its own fields under this step, so their paths run on from
        // "rewardEvent".
        const RulesCheck::Step inEvent(check, "rewardEvent");
        event->CheckReward(check);
    }
}

// Zero experience is allowed, since spells are bought with resources alone.
void ExpectRequirements(RulesCheck& check, const LevelUpRequirementsConfig& requirements) {
    const RulesCheck::Step step(check, "requirements");
    // Experience is earned in battles and never goes below 0.
    check.Expect(
        requirements.experienceToNextLevel >= 0 && requirements.experienceToNextLevel <= RulesCheck::MAX_AMOUNT,
        "experienceToNextLevel",
        fmt::format("It must be from 0 to {}, not {}.", RulesCheck::MAX_AMOUNT, requirements.experienceToNextLevel));
    ExpectCost(check, requirements.resourcesToNextLevel, "resourcesToNextLevel");
}

/// What characters and spells have alike; `checkLevel` looks at what else a level entry of the kind holds.
template <class TValue, class CheckLevel>
void ExpectProgressLine(RulesCheck& check, const ProgressLineConfig<TValue>& line, std::string_view kind,
                        CheckLevel checkLevel) {
    const RulesCheck::Step step(check, "progressLine");
    const auto& entries = line.progressValueConfigs;
    // Every squad, battle and menu starts from a character and its spells.
    check.Expect(!entries.empty(), "progressValueConfigs", fmt::format("The rules need at least one {}.", kind));
    // The key is a member of the base that characters and spells share, so it works for entries of
    // both kinds.
    ExpectUniqueIds(check, entries, "progressValueConfigs", &ProgressValueConfig::gameConfigId);
    const RulesCheck::Step list(check, "progressValueConfigs");
    for (size_t i = 0; i < entries.size(); ++i) {
        const RulesCheck::Step at(check, i);
        // A level above the highest would have no level entry to read.
        const int maxLevel = entries[i].MaxLevel();
        // The highest level equals the number of level entries: with three of them 0 to 3 pass,
        // and level 3 is described by entry 2. An entry without any can only start locked, at 0.
        check.Expect(entries[i].levelByDefault >= 0 && entries[i].levelByDefault <= maxLevel, "levelByDefault",
                     fmt::format("It must be from 0 to the {} levels of the entry, not {}.", maxLevel,
                                 entries[i].levelByDefault));
        const RulesCheck::Step levels(check, "levelUpConfigs");
        for (size_t level = 0; level < entries[i].levelUpConfigs.size(); ++level) {
            // The path counts from 0, so a fault in what level 2 needs is reported at
            // "levelUpConfigs[1]".
            const RulesCheck::Step atLevel(check, level);
            ExpectRequirements(check, entries[i].levelUpConfigs[level].requirements);
            // Called while the step of this level is open, so that whatever the callback reports
            // is placed under the same entry.
            checkLevel(entries[i].levelUpConfigs[level]);
        }
    }
}

void CheckInventory(RulesCheck& check, const InventoryModelConfig& inventory) {
    const RulesCheck::Step step(check, "inventoryConfig");
    // Every purchase and every pick-up names a resource.
    check.Expect(!inventory.resources.empty(), "resources", "The rules need at least one resource.");
    ExpectUniqueIds(check, inventory.resources, "resources", &ResourceModelConfig::gameConfigId);
    const RulesCheck::Step list(check, "resources");
    for (size_t i = 0; i < inventory.resources.size(); ++i) {
        const RulesCheck::Step at(check, i);
        // A new player owes nothing.
        const int count = inventory.resources[i].defaultCount;
        // Zero is a valid start, which is why ExpectAmount, whose range begins at 1, does not
        // serve here.
        check.Expect(count >= 0 && count <= RulesCheck::MAX_AMOUNT, "defaultCount",
                     fmt::format("It must be from 0 to {}, not {}.", RulesCheck::MAX_AMOUNT, count));
    }
}

void CheckCharacters(RulesCheck& check, const CharactersModelConfig& characters) {
    const RulesCheck::Step step(check, "charactersConfig");
    // The lambda takes the same checker by reference, so its steps extend the path that
    // ExpectProgressLine has built up to the level.
    ExpectProgressLine(check, characters.progressLine, "character", [&check](const CharacterLevelUpConfig& level) {
        // The squad's own spells are looked up in the spell list.
        const RulesCheck::Step spells(check, "defaultSpellIndexes");
        for (size_t k = 0; k < level.defaultSpellIndexes.size(); ++k) {
            check.ExpectSpell(level.defaultSpellIndexes[k], fmt::format("[{}]", k));
        }
    });

    const auto& entries = characters.progressLine.progressValueConfigs;
    const RulesCheck::Step selection(check, "selectionConfig");
    const std::vector<int>& squad = characters.selectionConfig.selectionIndexes;
    // Each slot holds a character of the list, or none; no character stands in two.
    check.Expect(!squad.empty(), "selectionIndexes", "The squad needs at least one slot.");
    const RulesCheck::Step slots(check, "selectionIndexes");
    for (size_t slot = 0; slot < squad.size(); ++slot) {
        // Empty slots are skipped before the comparison below, so several of them do not count as
        // duplicates.
        if (squad[slot] == NO_INDEX) continue;
        const std::string at = fmt::format("[{}]", slot);
        // The index must be proved first, since the next line reads the character's entry with it.
        check.ExpectCharacter(squad[slot], at);
        check.Expect(!entries[squad[slot]].hide, at, "A hidden character is never put into the squad.");
        for (size_t earlier = 0; earlier < slot; ++earlier) {
            // A squad of 2, none, 2 fails at slot 2, and the message names slot 0.
            check.Expect(squad[earlier] != squad[slot], at, fmt::format("Slot {} holds that character too.", earlier));
        }
    }
}

void CheckSpells(RulesCheck& check, const SpellsModelConfig& spells) {
    const RulesCheck::Step step(check, "spellsConfig");
    // The callback is empty because the requirements, which ExpectProgressLine checks itself, are
    // all that is tested of a spell's level.
    ExpectProgressLine(check, spells.progressLine, "spell", [](const LevelUpConfig&) {});
}

void CheckLocationLevels(RulesCheck& check, const LocationLevelsModelConfig& levels) {
    const RulesCheck::Step step(check, "locationLevelsConfig");
    // The map always has a level selected.
    check.Expect(!levels.locationLevels.empty(), "locationLevels", "The rules need at least one level.");
    ExpectUniqueIds(check, levels.locationLevels, "locationLevels", &LocationLevelConfig::levelId);
    {
        // The block closes this step before the checks further down, whose members stand beside
        // the list and not inside it.
        const RulesCheck::Step list(check, "locationLevels");
        for (size_t i = 0; i < levels.locationLevels.size(); ++i) {
            const RulesCheck::Step at(check, i);
            ExpectRewards(check, levels.locationLevels[i].winRewards, "winRewards");
            ExpectRewards(check, levels.locationLevels[i].firstWinRewards, "firstWinRewards");
        }
    }
    const int levelCount = CountOf(levels.locationLevels);
    // The selected level is at most the passed count, and must be a level.
    check.Expect(levels.passedLevelsCount >= 0 && levels.passedLevelsCount <= levelCount, "passedLevelsCount",
                 fmt::format("It must be from 0 to the {} levels, not {}.", levelCount, levels.passedLevelsCount));
    // A share of what was collected: NaN fails both comparisons.
    const float penalty = levels.loseLevelPenalty;
    check.Expect(penalty >= 0 && penalty <= 1, "loseLevelPenalty",
                 fmt::format("It is a share, from 0 to 1, not {}.", penalty));
    // The level-up and defeat screens always offer the first refresh and the first revive.
    check.Expect(!levels.refreshSpellsCosts.empty(), "refreshSpellsCosts", "A run needs the price of a refresh.");
    check.Expect(!levels.reviveCharacterCosts.empty(), "reviveCharacterCosts", "A run needs the price of a revive.");
    // Pointers to members let one loop check both price lists; comparing the pointer then gives
    // the name for the path.
    for (const auto list :
         {&LocationLevelsModelConfig::refreshSpellsCosts, &LocationLevelsModelConfig::reviveCharacterCosts}) {
        const auto& costs = levels.*list;
        const RulesCheck::Step named(check, list == &LocationLevelsModelConfig::refreshSpellsCosts
                                                ? "refreshSpellsCosts"
                                                : "reviveCharacterCosts");
        // The index is passed as the member, so a path reads "refreshSpellsCosts[0].resources"
        // with no dot before the bracket.
        for (size_t i = 0; i < costs.size(); ++i) ExpectCost(check, costs[i], fmt::format("[{}]", i));
    }
}

void CheckRewardDays(RulesCheck& check, const RewardsModelConfig& rewards) {
    const RulesCheck::Step step(check, "rewardsModelConfig");
    // The daily cycle opens a day at every log-in.
    check.Expect(!rewards.rewardDays.empty(), "rewardDays", "The rules need at least one reward day.");
    const RulesCheck::Step days(check, "rewardDays");
    for (size_t day = 0; day < rewards.rewardDays.size(); ++day) {
        const RulesCheck::Step atDay(check, day);
        const auto& packs = rewards.rewardDays[day].rewardPacks;
        // A day without packs could be claimed for nothing.
        check.Expect(!packs.empty(), "rewardPacks", "A day needs at least one pack.");
        const RulesCheck::Step list(check, "rewardPacks");
        for (size_t i = 0; i < packs.size(); ++i) {
            const RulesCheck::Step at(check, i);
            // Later cycles give only the regular rewards.
            check.Expect(!packs[i].regularRewardIds.empty(), "regularRewardIds",
                         "A pack needs a reward that is not one-shot.");
            ExpectRewards(check, packs[i].regularRewardIds, "regularRewardIds");
            // This list may be empty: RewardDayConfig::GetRewards then falls back to regular
            // rewards.
            ExpectRewards(check, packs[i].oneShotRewardIds, "oneShotRewardIds");
        }
    }
}

}  // namespace

// Returns normally if everything holds; the first broken invariant ends the whole check with an
// exception, so later faults show up only after earlier ones are mended.
void RulesCheck::Check(const GameModelConfig& rules) {
    RulesCheck check(rules);
    // The lists first, since the others index into them.
    CheckInventory(check, Require(rules.inventoryConfig));
    CheckSpells(check, Require(rules.spellsConfig));
    CheckCharacters(check, Require(rules.charactersConfig));
    CheckLocationLevels(check, Require(rules.locationLevelsConfig));
    CheckRewardDays(check, Require(rules.rewardsModelConfig));
}

void RulesCheck::CheckSent(const IGameModelChangeEvent& changeEvent) {
    // Events that are not rewards are left untested here.
    const auto* reward = dynamic_cast<const IGameModelRewardEvent*>(&changeEvent);
    if (!reward) return;
    // The rules in force are the measure, so they must be set before an event is checked.
    RulesCheck check(*GameModelConfig::Current());
    reward->CheckSent(check);
}

// The length is taken before the body appends anything, so it marks where the path ended without
// this step.
RulesCheck::Step::Step(RulesCheck& check, std::string_view member)
    : _check(check), _previousLength(check._path.size()) {
    // A member given as an index, such as "[2]", joins the path directly; a name is set off by a
    // dot.
    if (!member.starts_with('[')) check._path += '.';
    check._path += member;
}

RulesCheck::Step::Step(RulesCheck& check, size_t index) : _check(check), _previousLength(check._path.size()) {
    check._path += fmt::format("[{}]", index);
}

// Callers build the message before the condition is tested, so its arguments must be valid even
// when the condition fails. That is why the messages for a bad index print the index and the
// list's size, and never read the entry.
void RulesCheck::Expect(bool holds, std::string_view member, std::string_view invariant) {
    if (!holds) Fail(member, invariant);
}

void RulesCheck::Fail(std::string_view member, std::string_view invariant) const {
    // Works on a copy, to which the member is added by the same dot rule as in Step.
    std::string path = _path;
    if (!member.empty() && !member.starts_with('[')) path += '.';
    path += member;
    throw InvalidValueException(std::move(path), std::string(invariant));
}

// The wide parameter lets a larger amount be compared as it is, without being cut to an int first.
void RulesCheck::ExpectAmount(long long amount, std::string_view member) {
    Expect(amount >= 1 && amount <= MAX_AMOUNT, member,
           fmt::format("It must be from 1 to {}, not {}.", MAX_AMOUNT, amount));
}

void RulesCheck::ExpectResource(const ResourceId& id, std::string_view member) {
    const Step step(*this, member);
    const auto& resources = Require(_rules.inventoryConfig).resources;
    Expect(IsIndexOf(id.resourceIndex, resources), "resourceIndex",
           fmt::format("There are {} resources, and no resource {}.", resources.size(), id.resourceIndex));
    // Read only now that the index is known to lie within the list.
    const int own = resources[id.resourceIndex].gameConfigId;
    // A negative id skips the comparison, and the index alone decides. If resource 2 has the id 7,
    // then -1 and 7 pass with index 2, and 5 fails.
    Expect(id.gameConfigId < 0 || id.gameConfigId == own, "gameConfigId",
           fmt::format("Resource {} has the id {}, not {}.", id.resourceIndex, own, id.gameConfigId));
}

// Once this returns, the index can be used on the character list, as the squad check and
// ExpectCharacterLevels do.
void RulesCheck::ExpectCharacter(int characterIndex, std::string_view member) {
    const auto& characters = Require(_rules.charactersConfig).progressLine.progressValueConfigs;
    Expect(IsIndexOf(characterIndex, characters), member,
           fmt::format("There are {} characters, and no character {}.", characters.size(), characterIndex));
}

// Tests against the spell list of the same rules, so a character's default spells cannot point
// past its end.
void RulesCheck::ExpectSpell(int spellIndex, std::string_view member) {
    const auto& spells = Require(_rules.spellsConfig).progressLine.progressValueConfigs;
    Expect(IsIndexOf(spellIndex, spells), member,
           fmt::format("There are {} spells, and no spell {}.", spells.size(), spellIndex));
}

// The index is used unchecked, so ExpectCharacter must have accepted it first. For a character
// with five levels, counts 1 to 5 pass, while 0 and 6 fail.
void RulesCheck::ExpectCharacterLevels(int characterIndex, int count, std::string_view member) {
    const int maxLevel = Require(_rules.charactersConfig).progressLine.progressValueConfigs[characterIndex].MaxLevel();
    Expect(count >= 1 && count <= maxLevel, member,
           fmt::format("It must be from 1 to the {} levels of character {}, not {}.", maxLevel, characterIndex, count));
}

// Likewise needs an index that ExpectSpell has accepted. A spell without level entries has a
// highest level of 0, so no count passes for it.
void RulesCheck::ExpectSpellLevels(int spellIndex, int count, std::string_view member) {
    const int maxLevel = Require(_rules.spellsConfig).progressLine.progressValueConfigs[spellIndex].MaxLevel();
    Expect(count >= 1 && count <= maxLevel, member,
           fmt::format("It must be from 1 to the {} levels of spell {}, not {}.", maxLevel, spellIndex, count));
}

}  // namespace Ostrevan
