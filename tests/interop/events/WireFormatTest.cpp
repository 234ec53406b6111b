/*
 * Pins the exact JSON text of game models, events and rules, and checks that reading the text
 * gives back what was written. Models and rules are compared as values after reading. Events are
 * held behind a pointer to their interface, so their text names the concrete type, and they are
 * compared by writing them a second time. The event tables hold only the tail of each text, and
 * the loops put the common opening in front.
 */
#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "support/rules/SampleRules.h"

using namespace Corvantis;
using namespace Ostrevan;
using testing::HasSubstr;

namespace {

// T is passed on as the static type, so an event held by its interface is written as that
// interface, with the $type that tells the reader which class to make.
template <class T>
std::string Write(const T& value) {
    return JsonExt::ToJson<T>(value, SerializationType::Auto);
}

TEST(WireFormat, OfANewModel) {
    // The adjacent literals form one text, compared whole, so member order counts. A model not
    // made from rules has null for its resources, progress lines and selections, and a
    // ConfigVersion of -1 in the first two parts but 0 in the other four.
    EXPECT_EQ(
        Write(GameModel()),
        R"({"LocationLevelsGameModel":{"ConfigVersion":-1,"SelectedLevelIndex":0,"PassedLevelsCount":0,"ActiveLevel":null},)"
        R"("InventoryGameModel":{"ConfigVersion":-1,"Resources":null},)"
        R"("CharactersGameModel":{"ConfigVersion":0,"Selection":null,"ProgressLine":null},)"
        R"("SpellsGameModel":{"ConfigVersion":0,"ProgressLine":null,"CharactersSpellsSelection":null},)"
        R"("DailyRewardsGameModel":{"ConfigVersion":0,"DailyReward":{"CheckingDate":"0001-01-01T00:00:00",)"
        R"("CheckingInRow":0,"CurrentRewardDayIndex":-1},"RewardDaysClaimInfo":[]},)"
        R"("StatisticGameModel":{"ConfigVersion":0,"LoseCount":0,"VictoryCount":0,"GamesCount":0}})");
}

TEST(WireFormat, OfAPlayedModelReadsBack) {
    const auto config = SampleRules().Build();
    config->Initialize();
    GameModel model = config->Create();
    // The events run in playing order on the same model. The level has to be started before the
    // pick-up, because the coins land in the CollectedResources of the running level.
    LogInEvent().Execute(model);
    ClaimDailyRewardEvent(0).Execute(model);
    PlaySelectedLevelEvent().Execute(model);
    PickUpResourceEvent(SampleRules::COINS, 12, EventPriority::Passive).Execute(model);

    const std::string text = Write(model);
    // The map is keyed by a struct, and a JSON name must be a string, so the key is itself written
    // as JSON with its quotes escaped. COINS is index 0 with id 7, and 12 is the amount picked up
    // above.
    EXPECT_THAT(text, HasSubstr(R"("CollectedResources":{"{\"resourceIndex\":0,\"gameConfigId\":7}":12})"));
    // Claiming day 0 leaves a mask of 2, with one one-shot reward counted and no regular one, and
    // that is enough for the day to read as claimed.
    EXPECT_THAT(
        text,
        HasSubstr(R"({"claimState":{"mask":2},"regularRewardsClaimed":0,"oneShotRewardsClaimed":1,"IsClaimed":true})"));
    // An empty slot is written as -1, and SelectedIdsLength is the number of slots, not of chosen
    // spells: two empty slots still give 2.
    EXPECT_THAT(text, HasSubstr(R"({"GameConfigId":0,"SelectedSpellModelIndexes":[-1,-1],"SelectedIdsLength":2})"));
    EXPECT_EQ(JsonExt::FromJson<GameModel>(text), model);

    // Names match whatever their case, and members may be absent. GamesCount is worked out, not
    // read: the 9 is ignored, and 2 losses plus 0 victories give 2.
    EXPECT_EQ(JsonExt::FromJson<GameModel>(R"({"statisticgamemodel":{"losecount":2,"GamesCount":9}})")
                  .StatisticGameModel.GamesCount(),
              2);
    // A part may be left out, as above, but an explicit null for one is refused.
    EXPECT_THROW(std::ignore = JsonExt::FromJson<GameModel>(R"({"SpellsGameModel":null})"), JsonException);
}

TEST(WireFormat, OfEventsReadsBack) {
    const SampleRules rules;
    using Members = SharedArray<std::shared_ptr<const IGameModelRewardEvent>>;
    // The resource and group events write no EventPriority, even when given Immediately, while the
    // others write theirs as a number, 1 for Immediately. An event inside a group carries its own
    // $type.
    const std::pair<std::shared_ptr<IGameModelChangeEvent>, std::string> cases[] = {
        {std::make_shared<LogInEvent>(DateTime::FromDate(2031, 5, 6)),
         R"(LogIn.LogInEvent, Ostrevan.Interop","acceptedTime":"2031-05-06T00:00:00Z","Index":-1,"EventPriority":0})"},
        {std::make_shared<SetSpellSelectionEvent>(1, 2, 3),
         R"(Spells.SetSpellSelectionEvent, Ostrevan.Interop","characterModelIndex":3,"selectedSlotIndex":1,)"
         R"("newSpellModelIndex":2,"Index":-1,"EventPriority":0})"},
        {std::make_shared<ChangeActiveLevelStatusEvent>(ActiveLevelStatus::PlayerVictory, EventPriority::Immediately),
         R"(LocationLevels.ChangeActiveLevelStatusEvent, Ostrevan.Interop","activeLevelStatus":2,"Index":-1,"EventPriority":1})"},
        {std::make_shared<ChangeResourceEvent>(SampleRules::COINS, 5, EventPriority::Immediately),
         R"(Inventory.ChangeResourceEvent, Ostrevan.Interop","resource":{"resourceId":{"resourceIndex":0,)"
         R"("gameConfigId":7},"change":5},"Index":-1})"},
        {std::make_shared<RewardGroupEvent>(Members::Of({std::make_shared<UpgradeCharacterEvent>(2, 4)}), 1,
                                            EventPriority::Passive),
         R"(Rewards.RewardGroupEvent, Ostrevan.Interop","rewards":[{"$type":"Ostrevan.Interop.ChangeEvents.Characters.)"
         R"(UpgradeCharacterEvent, Ostrevan.Interop","characterIndex":2,"Count":4,"Index":-1,"EventPriority":0}],"Count":1,"Index":-1})"},
    };
    for (const auto& [event, tail] : cases) {
        const std::string text = R"({"$type":"Ostrevan.Interop.ChangeEvents.)" + tail;
        EXPECT_EQ(Write(event), text);
        // Text is compared because the event read back is a different object behind its pointer.
        // What the text leaves out, such as the priority of a resource event, plays no part in the
        // comparison.
        EXPECT_EQ(Write(JsonExt::FromJson<std::shared_ptr<IGameModelChangeEvent>>(text)), text);
    }

    // An opening without a time is written as older versions wrote every one, and a stored zero date still reads.
    const std::string untimed =
        R"({"$type":"Ostrevan.Interop.ChangeEvents.LogIn.LogInEvent, Ostrevan.Interop","Index":0,"EventPriority":0})";
    const std::string zeroDate = R"({"$type":"Ostrevan.Interop.ChangeEvents.LogIn.LogInEvent, Ostrevan.Interop",)"
                                 R"("acceptedTime":"0001-01-01T00:00:00","Index":0})";
    for (const std::string& text : {untimed, zeroDate}) {
        const auto logIn = JsonExt::FromJson<std::shared_ptr<IGameModelChangeEvent>>(text);
        // The time belongs to LogInEvent, so the interface pointer has to be cast first. Both
        // texts must give the default DateTime, which is left out again when written.
        EXPECT_EQ(Require(std::dynamic_pointer_cast<LogInEvent>(logIn)).acceptedTime, DateTime());
        EXPECT_EQ(Write(logIn), untimed);
    }
}

TEST(WireFormat, OfRulesReadsBackUnlessSomethingNeededIsNull) {
    using Rules = std::shared_ptr<GameModelConfig>;
    SampleRules sample;
    const std::string text = Write(sample.Build());
    EXPECT_THAT(text, HasSubstr(R"({"maxSpells":2,"levelUpConfigs":[{"defaultSpellIndexes":[0],"requirements":{)"));
    EXPECT_THAT(text, HasSubstr(R"("statisticModelConfig":{"version":1},"version":1})"));

    const Rules read = JsonExt::FromJson<Rules>(text);
    // ModelEquals looks past maxSpells: 9 instead of the value read still counts as equal, while
    // the different win reward below does not.
    sample.characters.progressLine.progressValueConfigs[0].maxSpells = 9;
    EXPECT_TRUE(read->ModelEquals(*sample.Build()));
    sample.levels.locationLevels[1].winRewards = {SampleRules::Coins(7)};
    EXPECT_FALSE(read->ModelEquals(*sample.Build()));

    // Two nulls at different depths: a reward without an event deep in the level list, and a whole
    // section at the top.
    sample.levels.locationLevels[1].winRewards = {Reward()};
    read->spellsConfig = nullptr;
    for (const Rules& broken : {sample.Build(), read}) {
        EXPECT_THROW(std::ignore = JsonExt::FromJson<Rules>(Write(broken)), JsonException);
    }
}

}  // namespace

namespace {

// Every recorded type, as the saves and the backend hold it: names, member order and which properties are written.
TEST(WireFormat, OfEveryEventType) {
    const SampleRules rules;
    using Members = SharedArray<std::shared_ptr<const IGameModelRewardEvent>>;
    const auto coins = R"("resource":{"resourceId":{"resourceIndex":0,"gameConfigId":7},"change":3})";
    // Events built without arguments are written with Index 0, and those built with arguments with
    // -1.
    const std::pair<std::shared_ptr<IGameModelChangeEvent>, std::string> cases[] = {
        {std::make_shared<ChangeResourcesEvent>(SharedArray<ResourceChange>::Of({{SampleRules::COINS, 3}}), 2,
                                                EventPriority::Immediately),
         R"(Inventory.ChangeResourcesEvent","resources":[{"resourceId":{"resourceIndex":0,"gameConfigId":7},)"
         R"("change":3}],"Count":2,"Index":-1})"},
        {std::make_shared<PickUpResourceEvent>(SampleRules::COINS, 3, EventPriority::Immediately),
         std::string(R"(Inventory.PickUpResourceEvent",)") + coins + R"(,"Index":-1})"},
        {std::make_shared<SetCharacterSelectionEvent>(1, 2, true),
         R"(Characters.SetCharacterSelectionEvent","selectedIndex":1,"newCharacterIndex":2,"sweep":true,)"
         R"("Index":-1,"EventPriority":0})"},
        {std::make_shared<SwapCharacterSelectionOrderEvent>(1, 2),
         R"(Characters.SwapCharacterSelectionOrderEvent","selectedIndex":1,"otherSelectedIndex":2,"Index":-1,)"
         R"("EventPriority":0})"},
        {std::make_shared<PurchaseCharacterLevelEvent>(4),
         R"(Complex.PurchaseCharacterLevelEvent","characterIndex":4,"Index":-1,"EventPriority":0})"},
        {std::make_shared<AddCharacterRewardExperienceEvent>(1, 30),
         R"(Characters.AddCharacterRewardExperienceEvent","slotIndex":1,"experience":30,"Index":-1,"EventPriority":0})"},
        {std::make_shared<UpgradeSpellEvent>(5, 2),
         R"(Spells.UpgradeSpellEvent","spellIndex":5,"Count":2,"Index":-1,"EventPriority":0})"},
        {std::make_shared<PurchaseSpellLevelEvent>(5),
         R"(Complex.PurchaseSpellLevelEvent","spellIndex":5,"Index":-1,"EventPriority":0})"},
        {std::make_shared<SelectLevelEvent>(3),
         R"(LocationLevels.SelectLevelEvent","levelIndex":3,"Index":-1,"EventPriority":0})"},
        {std::make_shared<PlaySelectedLevelEvent>(EventPriority::Immediately),
         R"(LocationLevels.PlaySelectedLevelEvent","Index":-1,"EventPriority":1})"},
        {std::make_shared<RefreshSpellCardsEvent>(EventPriority::Immediately),
         R"(LocationLevels.RefreshSpellCardsEvent","Index":-1,"EventPriority":1})"},
        {std::make_shared<RevivePlayerEvent>(EventPriority::Immediately),
         R"(LocationLevels.RevivePlayerEvent","Index":-1,"EventPriority":1})"},
        {std::make_shared<EndActiveLevelEvent>(),
         R"(LocationLevels.EndActiveLevelEvent","Index":0,"EventPriority":0})"},
        {std::make_shared<ClaimDailyRewardEvent>(2),
         R"(Rewards.ClaimDailyRewardEvent","rewardDayIndex":2,"Index":-1,"EventPriority":0})"},
        {std::make_shared<ClaimAllDailyRewardsEvent>(),
         R"(Rewards.ClaimAllDailyRewardsEvent","Index":0,"EventPriority":0})"},
        {std::make_shared<IncrementDailyRewardEvent>(),
         R"(Rewards.IncrementDailyRewardEvent","Index":0,"EventPriority":0})"},
        {std::make_shared<LogInEvent>(), R"(LogIn.LogInEvent","Index":0,"EventPriority":0})"},
        {std::make_shared<RewardGroupEvent>(Members::Of({}), 1, EventPriority::Immediately),
         R"(Rewards.RewardGroupEvent","rewards":[],"Count":1,"Index":-1})"},
    };
    for (const auto& [event, tail] : cases) {
        std::string text = R"({"$type":"Ostrevan.Interop.ChangeEvents.)" + tail;
        // The first quote followed by a comma ends the type name, so the assembly name goes in
        // there: SelectLevelEvent becomes SelectLevelEvent, Ostrevan.Interop, and the members
        // after it stay as they are.
        text.insert(text.find("\","), ", Ostrevan.Interop");
        EXPECT_EQ(Write(event), text);
        EXPECT_EQ(Write(JsonExt::FromJson<std::shared_ptr<IGameModelChangeEvent>>(text)), text);
    }
}

}  // namespace
