/*
 * Applies game events to a model under a set of sample rules and checks both what is accepted and
 * what the model holds afterwards. Refit puts edited rules in force and fits the model to them;
 * Send applies one event and checks that a refusal left the model untouched. Tests change the
 * rules, call Refit, send events and read the model back through the small accessors. Version
 * numbers, the clock and the rules in force decide the outcome, so a test must set them before it
 * sends anything that depends on them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "interop/events/CallbackHandler.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "interop/rules/EventContext.h"
#include "interop/rules/ServerTimeService.h"
#include "support/rules/SampleRules.h"

using namespace Ostrevan;
using testing::ElementsAre;

namespace {

constexpr EventPriority PASSIVE = EventPriority::Passive;
constexpr ResourceId COINS = SampleRules::COINS;

// Starts with the unedited sample rules in force as version 1. The expected numbers below build on
// the 100 coins these give.
struct Progress : testing::Test {
    Progress() { Refit(); }

    /// Puts the edited rules in force under a new version.
    void Refit() {
        const auto config = rules.Build(++version);
        config->Initialize();
        EXPECT_TRUE(config->TryUpdate(model));
        // The second call finds the model already fitted to this version. Without the increment
        // above, edited rules would be taken for the ones already applied.
        EXPECT_FALSE(config->TryUpdate(model));
    }

    // The model is copied first, so that an event which changes something and then refuses fails
    // here, whichever test sent it.
    bool Send(const IGameModelChangeEvent& event) {
        const GameModel before = model;
        const bool accepted = event.TryExecute(model);
        EXPECT_TRUE(accepted || model == before);
        return accepted;
    }

    bool Report(ActiveLevelStatus status) { return Send(ChangeActiveLevelStatusEvent(status, PASSIVE)); }

    void Win() {
        EXPECT_TRUE(Send(PlaySelectedLevelEvent()) && Report(ActiveLevelStatus::PlayerVictory) &&
                    Send(EndActiveLevelEvent()));
    }

    static void SetTime(const char* text) {
        // The text is parsed once, so the clock stands still until the next call. Text that does
        // not parse throws from value().
        DateTime::SetClock([time = DateTime::TryParse(text).value()] { return time; });
    }

    int Coins() const { return model.InventoryGameModel.ReadResource(COINS).Count; }
    // The spans view the model's own storage, so take them anew after an event or a refit.
    std::span<const int> Squad() const { return model.CharactersGameModel.Slots(); }
    std::span<const int> Deck(int character) const {
        return model.SpellsGameModel.Decks()[character].SelectedSpellModelIndexes;
    }
    ProgressValue Character(int index) const { return model.CharactersGameModel.Progress()[index]; }
    ProgressValue Spell(int index) const { return model.SpellsGameModel.Progress()[index]; }

    SampleRules rules;
    GameModel model;
    int version = 0;
};

TEST_F(Progress, AResourceChangeIsTestedAgainstWhatIsHeld) {
    const struct {
        ResourceChange change;
        bool accepted;
    } cases[] = {
        {{COINS, -100}, true}, {{COINS, -101}, false}, {{COINS, 0}, false},         {{{0, 99}, 1}, false},
        {{{0, -1}, 1}, true},  {{{2, 7}, 1}, false},   {{COINS, INT32_MAX}, false}, {{SampleRules::TOKENS, -5}, true},
    };
    // Try tests without applying. INT32_MAX is refused because 100 coins are still held and the
    // sum would overflow; had the first row been applied, it would fit. TOKENS accepts -5 although
    // none are held.
    for (const auto& c : cases)
        EXPECT_EQ(ChangeResourceEvent(c.change, PASSIVE).Try(model), c.accepted) << c.change.change;
}

TEST_F(Progress, ACountedChangeIsTestedAsItWouldApply) {
    const struct {
        std::initializer_list<ResourceChange> changes;
        int count;
        // Since 100 also stands for a refusal, no accepted row may end at 100.
        int coins;  // after it; 100 when it is refused
    } cases[] = {
        {{{COINS, 5}, {COINS, -3}}, 2, 104},
        {{{COINS, -60}, {SampleRules::TOKENS, 5}}, 2, 100},
        {{{COINS, -50}, {SampleRules::TOKENS, 5}}, 2, 0},
        {{{COINS, -60}, {COINS, -60}}, 1, 100},
        {{{COINS, 70}}, 100'000'000, 100},
        {{{COINS, INT32_MAX - 100}}, 1, INT32_MAX},
        {{{COINS, 1}, {COINS, INT32_MAX - 100}}, 1, 100},
        {{{COINS, 1}}, 0, 100},
    };
    // Changes to one resource are summed and multiplied by the count before the test: (5 - 3) * 2
    // gives 104, and -60 * 2 is more than is held. One change beyond the limits refuses the whole
    // row, and so does a count of 0. The row with INT32_MAX - 100 just fits, and one more coin
    // overflows.
    for (const auto& c : cases) {
        // Each row gets its own copy, so an accepted row does not shift the next one.
        GameModel fresh = model;
        EXPECT_EQ(ChangeResourcesEvent(SharedArray<ResourceChange>::Of(c.changes), c.count, PASSIVE).TryExecute(fresh),
                  c.coins != 100)
            << c.coins;
        EXPECT_EQ(fresh.InventoryGameModel.ReadResource(COINS).Count, c.coins);
        EXPECT_EQ(fresh.InventoryGameModel.ReadResource(SampleRules::TOKENS).Count, 0) << "hidden";
    }
}

TEST_F(Progress, AGrantOfLevelsNeitherWrapsNorGoesBelowNothing) {
    EXPECT_TRUE(Send(UpgradeCharacterEvent(0, 1)));
    EXPECT_EQ(Character(0).Level, 2);
    // At level 2 this sum would overflow, so it is refused rather than clamped. Character 2 starts
    // at 0, so the same grant fits below and stops at the top level, 3.
    EXPECT_FALSE(Send(UpgradeCharacterEvent(0, INT32_MAX)));
    EXPECT_FALSE(Send(UpgradeSpellEvent(5, -3)));
    // Spell 3 starts at level 1: taking 2 would end at -1 and is refused, taking 1 ends at 0.
    EXPECT_FALSE(Send(UpgradeSpellEvent(3, -2)));
    EXPECT_TRUE(Send(UpgradeSpellEvent(3, -1)));
    EXPECT_EQ(Spell(3).Level, 0);
    EXPECT_TRUE(Send(UpgradeCharacterEvent(2, INT32_MAX)));
    EXPECT_EQ(Character(2).Level, 3);
}

TEST_F(Progress, AGroupIsRefusedAsAWhole) {
    using Members = SharedArray<std::shared_ptr<const IGameModelRewardEvent>>;
    const auto coins = [](int count) { return SampleRules::Coins(count).rewardEvent; };
    // The sum of 5 and -101 would leave 4 coins, but each member is tested by itself and -101
    // exceeds the 100 held, so the 5 are not paid either.
    EXPECT_FALSE(Send(RewardGroupEvent(Members::Of({coins(5), coins(-101)}), 1, PASSIVE)));
    // Each member fits the 100 coins alone, so both apply and leave -1. The count of 9 does not
    // multiply them.
    EXPECT_TRUE(Send(RewardGroupEvent(Members::Of({coins(-100), coins(-1)}), 9, PASSIVE)));
    EXPECT_EQ(Coins(), -1);
}

TEST_F(Progress, ChangesOfOneFrameAreAnnouncedOnceAlsoAfterTheModelIsReplaced) {
    int heard = 0;
    const Subscription subscription = ResourceListUpdatedCallback::Subscribe(model, [&heard] { ++heard; });
    GameModel next = model;
    // Subscriptions made on the old model must move to the new one; the three changes below are
    // made to next alone.
    CallbackHandler::ReplaceServiceContext(&model, &next);
    for (int i = 0; i < 3; ++i) ChangeResourceEvent(COINS, 1, PASSIVE).Execute(next);
    EXPECT_EQ(heard, 0);
    CallbackHandler::InvokeDelayedOnce(next);
    // The first call used up the pending announcement, so this one must add nothing.
    CallbackHandler::InvokeDelayedOnce(next);
    EXPECT_EQ(heard, 1);
}

// A worker that applies events reads only the context that it was handed: the main thread may take its rules out of
// force and have no backend's clock meanwhile, the worker creates none, and nobody hears of the worker's changes.
TEST_F(Progress, AWorkerAppliesEventsByTheContextThatItWasHandedAlone) {
    SetTime("2030-01-01T12:00:00Z");
    ServerTimeService backendClock;
    // The two clocks disagree by four days, so the check-in date found below tells which one the
    // worker read.
    backendClock.SetupCurrentServerTime(DateTime::FromDate(2030, 1, 5));
    const EventContext context(GameModelConfig::Current(), backendClock);
    // Done before the worker starts, so a lookup of the rules in force, instead of those in the
    // context, would fail there.
    GameModelConfig::Current()->DeInitialize();
    int heard = 0;
    const Subscription subscription = ResourceListUpdatedCallback::Subscribe(model, [&heard] { ++heard; });

    std::thread([&] {
        // Installs the context for this thread only, until the lambda returns.
        const EventContext::Scope installed(context);
        EXPECT_TRUE(Send(IncrementDailyRewardEvent()));
        EXPECT_TRUE(Send(ChangeResourceEvent(COINS, 5, PASSIVE)));
    }).join();
    EXPECT_EQ(model.DailyRewardsGameModel.DailyReward.CheckingDate.Date(), DateTime::FromDate(2030, 1, 5));
    EXPECT_EQ(Coins(), 105);
    EXPECT_FALSE(Corvantis::ServiceLocator<ServerTimeService>::HasInstance());
    CallbackHandler::InvokeDelayedOnce(model);
    EXPECT_EQ(heard, 0);
    EXPECT_THROW((void)GameModelConfig::Current(), std::exception) << "the main thread's lookups are its own";
}

TEST_F(Progress, OwnSpellsLeaveTheDecksWithTheirCharacterInTheSquad) {
    EXPECT_FALSE(Send(SetCharacterSelectionEvent(2, 2, false))) << "locked";
    EXPECT_FALSE(Send(SetCharacterSelectionEvent(2, 1, false))) << "already in the squad";
    EXPECT_FALSE(Send(SwapCharacterSelectionOrderEvent(1, 1)));

    // With the flag set the gap closes: slot 0 is emptied and character 1 moves up into it.
    EXPECT_TRUE(Send(SetCharacterSelectionEvent(0, NO_INDEX, true)));
    EXPECT_THAT(Squad(), ElementsAre(1, -1, -1));
    EXPECT_THAT(Deck(0), ElementsAre(0, -1));

    // Without the flag gaps stay: character 0 goes to slot 2, giving 1, -1, 0, and swapping slots
    // 0 and 2 gives 0, -1, 1. Spell 0 was in deck 0 while character 0 was out and leaves it on his
    // return.
    EXPECT_TRUE(Send(SetCharacterSelectionEvent(2, 0, false)) && Send(SwapCharacterSelectionOrderEvent(0, 2)));
    EXPECT_THAT(Squad(), ElementsAre(0, -1, 1));
    EXPECT_THAT(Deck(0), ElementsAre(-1, -1));
}

TEST_F(Progress, ASpellIsInOneDeckAtATime) {
    EXPECT_TRUE(Send(SetSpellSelectionEvent(0, 3, 0)) && Send(SetSpellSelectionEvent(1, 4, 0)));
    EXPECT_FALSE(Send(SetSpellSelectionEvent(1, 3, 0))) << "already in this deck";
    EXPECT_FALSE(Send(SetSpellSelectionEvent(0, 5, 1))) << "locked";
    EXPECT_FALSE(Send(SetSpellSelectionEvent(0, 1, 0))) << "a squad member's own";
    EXPECT_FALSE(Send(SetSpellSelectionEvent(2, 3, 1)) || Send(SetSpellSelectionEvent(0, 3, 9))) << "no such slot";

    // The arguments are slot, spell and deck. Putting spell 3 into deck 1 takes it out of deck 0,
    // where its slot stays empty.
    EXPECT_TRUE(Send(SetSpellSelectionEvent(1, 3, 1)) && Send(SetSpellSelectionEvent(0, 0, 1)));
    EXPECT_THAT(Deck(0), ElementsAre(-1, 4));
    // Emptying slot 0 of a deck does close the gap, so spell 3 moves up from slot 1.
    EXPECT_TRUE(Send(SetSpellSelectionEvent(0, NO_INDEX, 1)));
    EXPECT_THAT(Deck(1), ElementsAre(3, -1));
}

TEST_F(Progress, ALevelIsBoughtWithCappedExperienceAndCoins) {
    EXPECT_FALSE(Send(PurchaseCharacterLevelEvent(0)));
    EXPECT_TRUE(Send(PlaySelectedLevelEvent()) && Send(AddCharacterRewardExperienceEvent(0, 25)) &&
                Send(EndActiveLevelEvent()));
    // The values are id, level and experience. Of the 25 points offered only 10 are kept, and
    // buying the level uses them up.
    EXPECT_EQ(Character(0), (ProgressValue{10, 1, 10}));

    EXPECT_TRUE(Send(PurchaseCharacterLevelEvent(0)) && Send(PurchaseSpellLevelEvent(5)) &&
                Send(PurchaseSpellLevelEvent(5)));
    EXPECT_EQ(Character(0), (ProgressValue{10, 2, 0}));
    EXPECT_EQ(Spell(5).Level, 2);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Send(PurchaseSpellLevelEvent(5)));
}

TEST_F(Progress, AGrantUnlocksWhatCannotBeBoughtAndStopsAtTheTop) {
    rules.spells.progressLine.progressValueConfigs[5].purchaseLocked = true;
    Refit();
    EXPECT_FALSE(Send(PurchaseSpellLevelEvent(5)));
    // A grant passes the purchase lock. Seven levels for character 2 are cut to the top level, 3,
    // yet a further grant at the top is refused.
    EXPECT_TRUE(Send(UpgradeSpellEvent(5, 1)) && Send(UpgradeCharacterEvent(2, 7)));
    EXPECT_EQ(Character(2).Level, 3);
    EXPECT_EQ(Spell(2).Level, 1);
    EXPECT_FALSE(Send(UpgradeCharacterEvent(2, 1)));
}

TEST_F(Progress, AFirstWinOpensTheNextLevelAndPaysDifferently) {
    EXPECT_FALSE(Send(SelectLevelEvent(1)));
    Win();
    // The first win pays 50 coins and the repeated one 5. Level 0 remains selected after both, so
    // selecting it again is refused.
    EXPECT_EQ(Coins(), 150);
    Win();
    EXPECT_EQ(Coins(), 155);
    EXPECT_EQ(model.StatisticGameModel.VictoryCount, 2);
    EXPECT_FALSE(Send(SelectLevelEvent(0)));
    EXPECT_TRUE(Send(SelectLevelEvent(1)));
}

TEST_F(Progress, ALostRunPaysForItsRevivesAndKeepsAShare) {
    // Picking up works only during a run. What is picked up is held apart: -11 is refused against
    // the 10 of this run although 100 coins are owned.
    EXPECT_FALSE(Send(PickUpResourceEvent(COINS, 10, PASSIVE)));
    EXPECT_TRUE(Send(PlaySelectedLevelEvent()) && Send(PickUpResourceEvent(COINS, 10, PASSIVE)));
    EXPECT_FALSE(Send(PickUpResourceEvent(COINS, -11, PASSIVE)) || Send(RevivePlayerEvent()));
    EXPECT_TRUE(Send(RefreshSpellCardsEvent()));
    EXPECT_FALSE(Send(RefreshSpellCardsEvent()));

    // Two revives are allowed, so the third defeat stands. A reported defeat also bars a victory
    // until the player is revived.
    for (const bool revived : {true, true, false}) {
        EXPECT_TRUE(Report(ActiveLevelStatus::PlayerDefeated));
        EXPECT_FALSE(Report(ActiveLevelStatus::PlayerVictory));
        EXPECT_EQ(Send(RevivePlayerEvent()), revived);
    }
    // Logging in settles the run left in defeat, without an EndActiveLevelEvent. Charges of 10, 20
    // and 40 and a share of 3 from the 10 picked up leave 33 coins.
    EXPECT_TRUE(Send(LogInEvent()));
    EXPECT_EQ(Coins(), 100 - 10 - 20 - 40 + 3);
    EXPECT_EQ(model.StatisticGameModel.LoseCount, 1);
}

TEST_F(Progress, RewardDaysOpenByTheCalendarAndCycleThroughTheirPacks) {
    const DailyReward& checkIn = model.DailyRewardsGameModel.DailyReward;
    const struct {
        const char* time;
        bool opens;
        int row;
        int paid;
    } visits[] = {
        {"2030-01-01T23:50:00Z", true, 1, 1000}, {"2030-01-01T23:59:00Z", false, 1, 0},
        {"2030-01-02T00:10:00Z", true, 2, 2},    {"2030-01-04T00:09:00Z", true, 3, 1},
        {"2030-01-06T00:09:00Z", true, 1, 3},    {"2030-01-07T12:00:00Z", true, 2, 1},
        {"2030-01-08T12:00:00Z", true, 3, 2},
    };
    // A day opens when the date changes, not after 24 hours: twenty minutes across midnight are
    // enough, nine minutes before it are not. Missing 3 January does not reset the row, which
    // returns to 1 after 3. The second cycle pays 3, 1 and 2 where the first paid 1000, 2 and 1.
    for (const auto& visit : visits) {
        SetTime(visit.time);
        const int before = Coins();
        EXPECT_EQ(Send(IncrementDailyRewardEvent()), visit.opens) << visit.time;
        EXPECT_EQ(Send(ClaimAllDailyRewardsEvent()), visit.opens) << visit.time;
        EXPECT_EQ(checkIn.CheckingInRow, visit.row) << visit.time;
        EXPECT_EQ(Coins() - before, visit.paid) << visit.time;
    }
}

TEST_F(Progress, ANewCycleWaitsForEveryClaimAndFollowsServerTime) {
    SetTime("2030-01-01T12:00:00Z");
    auto& server = Corvantis::ServiceLocator<ServerTimeService>::Get();
    EXPECT_TRUE(Send(IncrementDailyRewardEvent()));
    EXPECT_FALSE(Send(ClaimDailyRewardEvent(1)));
    // Server time overrides the local clock, which still stands at 1 January, and so the second
    // day opens.
    server.SetupCurrentServerTime(DateTime::FromDate(2030, 1, 2));
    EXPECT_TRUE(Send(IncrementDailyRewardEvent()) && Send(ClaimDailyRewardEvent(1)));
    EXPECT_EQ(model.DailyRewardsGameModel.GetRewardDayClaimInfo(1).CreateRevertedClaimInfo(), RewardClaimInfo());

    server.SetupCurrentServerTime(DateTime::FromDate(2030, 1, 3));
    // Day 0 is still unclaimed, which alone holds back the next opening: after the claim it
    // succeeds on the same server date.
    EXPECT_FALSE(Send(IncrementDailyRewardEvent()));
    EXPECT_TRUE(Send(ClaimDailyRewardEvent(0)) && Send(IncrementDailyRewardEvent()));
}

TEST_F(Progress, NewRulesCarryProgressByIdAndDecksFollowTheirSpells) {
    EXPECT_TRUE(Send(UpgradeSpellEvent(3, 2)) && Send(SetSpellSelectionEvent(0, 3, 0)) &&
                Send(SetSpellSelectionEvent(1, 4, 0)));
    EXPECT_TRUE(Send(ChangeResourceEvent(COINS, 11, PASSIVE)));

    auto& spells = rules.spells.progressLine.progressValueConfigs;
    // Spell id 23 moves from index 3 to 5, and both its progress and its place in deck 0 must
    // follow. Spell 4 gets an id that the model does not know, so it drops out of the deck.
    std::swap(spells[3], spells[5]);
    spells[4].gameConfigId = 99;
    std::swap(rules.inventory.resources[0], rules.inventory.resources[1]);
    // Deck 0 grows to three slots, and hiding character 1 takes that character out of the squad.
    rules.characters.progressLine.progressValueConfigs[0].maxSpells = 3;
    rules.characters.progressLine.progressValueConfigs[1].hide = true;
    Refit();

    EXPECT_EQ(Spell(5), (ProgressValue{23, 3, 0}));
    EXPECT_THAT(Deck(0), ElementsAre(5, -1, -1));
    EXPECT_THAT(Squad(), ElementsAre(0, -1, -1));
    EXPECT_EQ(model.InventoryGameModel.ReadResource(1).Count, 111);
}

TEST_F(Progress, ASquadThatVanishedFallsBackOnTheFirstUnlocked) {
    auto& characters = rules.characters.progressLine.progressValueConfigs;
    // No saved id matches any longer, so all progress starts from the defaults, and the configured
    // selection is empty as well. Character 2, unlocked by default, fills the first of the two
    // slots.
    for (auto& character : characters) character.gameConfigId += 100;
    characters[2].levelByDefault = 1;
    rules.characters.selectionConfig.selectionIndexes = {NO_INDEX, NO_INDEX};
    Refit();
    EXPECT_THAT(Squad(), ElementsAre(2, -1));
}

TEST_F(Progress, AnOwnSpellThatTheRulesLackDoesNotStopARefit) {
    // NO_INDEX and 6 name no spell here and are passed over; 5 comes last, to show that the rest
    // of the list is still handled.
    rules.characters.progressLine.progressValueConfigs[0].levelUpConfigs[0].defaultSpellIndexes = {NO_INDEX, 6, 5};
    Refit();
    EXPECT_EQ(model.SpellsGameModel.Progress()[5].Level, 1);
}

TEST_F(Progress, ARunSavedUnderOtherRulesStillEnds) {
    Win();
    EXPECT_TRUE(Send(SelectLevelEvent(1)) && Send(PlaySelectedLevelEvent()) &&
                Report(ActiveLevelStatus::PlayerVictory));
    // The level being played disappears while its victory waits to be settled. The run still ends
    // but pays nothing, so the coins stay at the 150 from the first win, and the selection falls
    // back to level 0.
    rules.levels.locationLevels.pop_back();
    rules.characters.selectionConfig.selectionIndexes.resize(5, NO_INDEX);
    Refit();
    EXPECT_TRUE(Send(SwapCharacterSelectionOrderEvent(0, 4)) && Send(EndActiveLevelEvent()));
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(model.LocationLevelsGameModel.SelectedLevelIndex, 0);

    rules.spells.progressLine.progressValueConfigs.resize(4);
    // Puts the shorter rules in force without fitting the model, which still knows spell 4. Events
    // must check the index against the rules too and refuse.
    rules.Build()->Initialize();
    EXPECT_FALSE(Send(UpgradeSpellEvent(4, 1)) || Send(PurchaseSpellLevelEvent(4)));
}

}  // namespace
