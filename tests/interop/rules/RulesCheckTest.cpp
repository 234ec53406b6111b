/*
 * Checks that reading the rules accepts the sample and refuses rules that break an invariant,
 * naming the JSON path of the value at fault. A case changes a fresh sample; ReadFailure then
 * builds the rules, writes them as JSON and reads them back, turning the exception into its
 * message. The builder and the writer therefore have to let a broken value through, so that it is
 * the reading that refuses it.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "support/rules/SampleRules.h"

using namespace Corvantis;
using namespace Ostrevan;
using testing::HasSubstr;

namespace {

using Rules = std::shared_ptr<GameModelConfig>;

/// Reads the rules as they arrive, from text; the message of the failure, or nothing when they are accepted.
std::string ReadFailure(const SampleRules& sample) {
    // Only a JsonException counts as a refusal. Another kind of exception escapes from here and
    // fails the test.
    try {
        std::ignore = JsonExt::FromJson<Rules>(JsonExt::ToJson(*sample.Build(), SerializationType::Auto));
        return {};
    } catch (const JsonException& error) {
        return error.what();
    }
}

// The event is moved into the reward, so a case can pass a temporary and spell out nothing but the
// event.
Reward RewardOf(std::shared_ptr<const IGameModelRewardEvent> event) {
    return {1, std::move(event)};
}

// With the untouched sample accepted, a refusal in the test below can be put down to what the case
// changed.
TEST(RulesCheck, TheSampleRulesPass) {
    EXPECT_EQ(ReadFailure(SampleRules()), "");
}

// The refused values fall into a few kinds: empty lists, duplicates, numbers out of range, and
// references to entries that do not exist or cannot be used. A duplicate is reported at the later
// entry: when resources[1] takes id 7, which coins already have, the path is resources[1].
TEST(RulesCheck, RulesThatBreakAnInvariantAreRefusedWithThePathOfTheValue) {
    constexpr int MAX = std::numeric_limits<int>::max();
    // These prefixes name the places that the helpers and cases below edit, so the two have to be
    // changed together: character 1 with level entry 2 is what price reaches.
    const std::string characterLevel = "$.charactersConfig.progressLine.progressValueConfigs[1].levelUpConfigs[2]";
    const std::string spellLevel = "$.spellsConfig.progressLine.progressValueConfigs[4].levelUpConfigs[0]";
    const std::string winReward = "$.locationLevelsConfig.locationLevels[1].winRewards[0].rewardEvent";
    // Replaces the whole list, so the event under test is always winRewards[0], as the path in
    // winReward says.
    const auto win = [](SampleRules& r, std::shared_ptr<const IGameModelRewardEvent> event) {
        r.levels.locationLevels[1].winRewards = {RewardOf(std::move(event))};
    };
    // The int& is needed because the cases set the price through the result. With a deduced return
    // type the lambda would give a copy.
    const auto price = [](SampleRules& r) -> int& {
        return r.characters.progressLine.progressValueConfigs[1]
            .levelUpConfigs[2]
            .requirements.resourcesToNextLevel.resources[0]
            .count;
    };
    // The paths end in a colon and a space so that they match to their last step:
    // $.inventoryConfig.resources alone would also be found in an error about resources[1]. In the
    // squad cases a slot must hold NO_INDEX or the index of a character: of three characters, {0,
    // 1, 3} fails at [2] and {-2, 1, NO_INDEX} at [0].
    const struct {
        std::function<void(SampleRules&)> breakIt;
        std::string path;
    } cases[] = {
        {[](auto& r) { r.inventory.resources.clear(); }, "$.inventoryConfig.resources: "},
        {[](auto& r) { r.inventory.resources[0].defaultCount = -100; },
         "$.inventoryConfig.resources[0].defaultCount: "},
        {[](auto& r) { r.inventory.resources[1].gameConfigId = 7; }, "$.inventoryConfig.resources[1]: "},
        {[&](auto& r) { price(r) = 0; }, characterLevel + ".requirements.resourcesToNextLevel.resources[0].count: "},
        {[&](auto& r) { price(r) = -30; }, characterLevel + ".requirements.resourcesToNextLevel.resources[0].count: "},
        {[&](auto& r) { price(r) = MAX; }, characterLevel + ".requirements.resourcesToNextLevel.resources[0].count: "},
        {[](auto& r) {
             auto& costs = r.spells.progressLine.progressValueConfigs[4].levelUpConfigs[0].requirements;
             // A price may name a resource only once, so the second entry for coins is the one
             // refused.
             costs.resourcesToNextLevel.resources.push_back({SampleRules::COINS, 5});
         },
         spellLevel + ".requirements.resourcesToNextLevel.resources[1].resourceId: "},
        {[](auto& r) {
             auto& cost = r.spells.progressLine.progressValueConfigs[4].levelUpConfigs[0].requirements;
             // The sample has two resources, at indexes 0 and 1, so 2 is the first index past the
             // end.
             cost.resourcesToNextLevel.resources[0].resourceId = {2, 7};
         },
         spellLevel + ".requirements.resourcesToNextLevel.resources[0].resourceId.resourceIndex: "},
        {[](auto& r) {
             auto& cost = r.spells.progressLine.progressValueConfigs[4].levelUpConfigs[0].requirements;
             cost.resourcesToNextLevel.resources[0].resourceId = SampleRules::TOKENS;
             // The index still points at the tokens, but 7 is the id of the coins. The two halves
             // of a resource id must agree, and the path names the id, not the index.
             cost.resourcesToNextLevel.resources[0].resourceId.gameConfigId = 7;
         },
         spellLevel + ".requirements.resourcesToNextLevel.resources[0].resourceId.gameConfigId: "},
        {[](auto& r) { r.characters.progressLine.progressValueConfigs[1].levelUpConfigs[2].requirements = {-1}; },
         characterLevel + ".requirements.experienceToNextLevel: "},
        {[](auto& r) { r.levels.reviveCharacterCosts[1].resources[0].count = -40; },
         "$.locationLevelsConfig.reviveCharacterCosts[1].resources[0].count: "},
        {[](auto& r) { r.levels.refreshSpellsCosts.clear(); }, "$.locationLevelsConfig.refreshSpellsCosts: "},
        {[](auto& r) { r.levels.reviveCharacterCosts.clear(); }, "$.locationLevelsConfig.reviveCharacterCosts: "},
        {[](auto& r) { r.levels.locationLevels.clear(); }, "$.locationLevelsConfig.locationLevels: "},
        {[](auto& r) { r.levels.locationLevels[1].levelId = 1; }, "$.locationLevelsConfig.locationLevels[1]: "},
        {[](auto& r) { r.levels.passedLevelsCount = 3; }, "$.locationLevelsConfig.passedLevelsCount: "},
        {[](auto& r) { r.levels.passedLevelsCount = -1; }, "$.locationLevelsConfig.passedLevelsCount: "},
        {[](auto& r) { r.levels.loseLevelPenalty = -5; }, "$.locationLevelsConfig.loseLevelPenalty: "},
        {[](auto& r) { r.levels.loseLevelPenalty = 1e30f; }, "$.locationLevelsConfig.loseLevelPenalty: "},
        {[](auto& r) { r.levels.loseLevelPenalty = std::nanf(""); }, "$.locationLevelsConfig.loseLevelPenalty: "},
        {[](auto& r) { r.levels.loseLevelPenalty = -INFINITY; }, "$.locationLevelsConfig.loseLevelPenalty: "},
        {[](auto& r) { r.rewards.rewardDays.clear(); }, "$.rewardsModelConfig.rewardDays: "},
        {[](auto& r) { r.rewards.rewardDays[1].rewardPacks.clear(); },
         "$.rewardsModelConfig.rewardDays[1].rewardPacks: "},
        {[](auto& r) { r.rewards.rewardDays[0].rewardPacks[0].regularRewardIds.clear(); },
         "$.rewardsModelConfig.rewardDays[0].rewardPacks[0].regularRewardIds: "},
        {[](auto& r) { r.characters.progressLine.progressValueConfigs.clear(); },
         "$.charactersConfig.progressLine.progressValueConfigs: "},
        {[](auto& r) { r.spells.progressLine.progressValueConfigs.clear(); },
         "$.spellsConfig.progressLine.progressValueConfigs: "},
        {[](auto& r) { r.spells.progressLine.progressValueConfigs[2].gameConfigId = 20; },
         "$.spellsConfig.progressLine.progressValueConfigs[2]: "},
        {[](auto& r) { r.characters.progressLine.progressValueConfigs[1].levelByDefault = 1000; },
         "$.charactersConfig.progressLine.progressValueConfigs[1].levelByDefault: "},
        {[](auto& r) { r.spells.progressLine.progressValueConfigs[4].levelByDefault = -1; },
         "$.spellsConfig.progressLine.progressValueConfigs[4].levelByDefault: "},
        {[](auto& r) { r.characters.selectionConfig.selectionIndexes = {0, 1, 3}; },
         "$.charactersConfig.selectionConfig.selectionIndexes[2]: "},
        {[](auto& r) { r.characters.selectionConfig.selectionIndexes = {0, 0, NO_INDEX}; },
         "$.charactersConfig.selectionConfig.selectionIndexes[1]: "},
        {[](auto& r) { r.characters.selectionConfig.selectionIndexes = {-2, 1, NO_INDEX}; },
         "$.charactersConfig.selectionConfig.selectionIndexes[0]: "},
        {[](auto& r) { r.characters.progressLine.progressValueConfigs[1].hide = true; },
         "$.charactersConfig.selectionConfig.selectionIndexes[1]: "},
        {[](auto& r) { r.characters.selectionConfig.selectionIndexes.clear(); },
         "$.charactersConfig.selectionConfig.selectionIndexes: "},
        {[](auto& r) { r.characters.progressLine.progressValueConfigs[1].levelUpConfigs[2].defaultSpellIndexes = {6}; },
         characterLevel + ".defaultSpellIndexes[0]: "},
        {[&](auto& r) {
             // The coins themselves are valid, so the refusal falls on the change: a reward may
             // not take resources away.
             win(r, std::make_shared<ChangeResourceEvent>(SampleRules::COINS, -5, EventPriority::Passive));
         },
         winReward + ".resource.change: "},
        {[&](auto& r) { win(r, std::make_shared<ChangeResourceEvent>(ResourceId{4, -1}, 5, EventPriority::Passive)); },
         winReward + ".resource.resourceId.resourceIndex: "},
        {[&](auto& r) {
             // Each number fits an int, but together they ask for 70 times 100,000,000, which is
             // 7,000,000,000 against a largest int of 2,147,483,647. The path names the change,
             // not Count.
             win(r, std::make_shared<ChangeResourcesEvent>(SharedArray<ResourceChange>::Of({{SampleRules::COINS, 70}}),
                                                           100'000'000, EventPriority::Passive));
         },
         winReward + ".resources[0].change: "},
        {[&](auto& r) {
             // Here the change is in range and Count itself is refused, since zero times 7 coins
             // would give nothing.
             win(r, std::make_shared<ChangeResourcesEvent>(SharedArray<ResourceChange>::Of({{SampleRules::COINS, 7}}),
                                                           0, EventPriority::Passive));
         },
         winReward + ".Count: "},
        {[&](auto& r) { win(r, std::make_shared<UpgradeCharacterEvent>(0, MAX)); }, winReward + ".Count: "},
        {[&](auto& r) { win(r, std::make_shared<UpgradeCharacterEvent>(3, 1)); }, winReward + ".characterIndex: "},
        {[&](auto& r) { win(r, std::make_shared<UpgradeSpellEvent>(5, -3)); }, winReward + ".Count: "},
        {[&](auto& r) { win(r, std::make_shared<UpgradeSpellEvent>(-1, 1)); }, winReward + ".spellIndex: "},
        {[](auto& r) {
             using Members = SharedArray<std::shared_ptr<const IGameModelRewardEvent>>;
             // The checks go down into groups. The first member, a reward of coins, passes, and
             // the second is refused for its own Count of 4, so the path runs on through
             // rewards[1] and does not stop at the group.
             r.rewards.rewardDays[1].rewardPacks[1].regularRewardIds = {RewardOf(std::make_shared<RewardGroupEvent>(
                 Members::Of({SampleRules::Coins(3).rewardEvent, std::make_shared<UpgradeSpellEvent>(2, 4)}), 1,
                 EventPriority::Passive))};
         },
         "$.rewardsModelConfig.rewardDays[1].rewardPacks[1].regularRewardIds[0].rewardEvent.rewards[1].Count: "},
    };
    for (const auto& c : cases) {
        // breakIt edits the sample in place, so each case needs a new one, or an earlier broken
        // value could be reported in place of its own.
        SampleRules sample;
        c.breakIt(sample);
        // Accepted rules give an empty message, which cannot hold the path, so a case that is let
        // through fails here.
        EXPECT_THAT(ReadFailure(sample), HasSubstr(c.path));
    }
}

}  // namespace
