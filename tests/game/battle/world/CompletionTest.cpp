/*
 * Checks when a level or a step counts as won, in what order the news goes out, and what the next
 * step takes over. The Completion fixture turns messages and events into strings in one list, so a
 * single comparison shows which fired, how often and in what order. Tests bring about the
 * conditions with hits and elapsed time, and let a few ticks pass before they look.
 */
#include "BattleFixture.h"
#include "corvantis/messaging/Messenger.h"
#include "game/battle/world/BetweenLevelSave.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "interop/model/GameModel.h"

using namespace Corvantis;
using namespace GameLogic;
using Ostrevan::ActiveLevelStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A bare JSON fragment without braces, so that further level fields can be appended to it.
const std::string ONE_SECOND = R"("competeLevelConditions": [{"$type": "TimeCompleteLevelCondition", "time": 1}])";

struct Completion : BattleFixture {
    std::vector<std::string> events;
    // Stands after events, so it is destroyed first, while the list its handlers write to still
    // exists.
    Subscriptions subscriptions;

    Completion() {
        subscriptions += Messenger::SubscribeScoped<VictoryMessage>([this](const VictoryMessage& message) {
            events.push_back(message.isStep ? "step message" : "level message");
        });
        subscriptions += GameCompletionStatePart::WinGameEvent().Subscribe([this] { events.push_back("level"); });
        subscriptions += GameCompletionStatePart::WinStepEvent().Subscribe([this] { events.push_back("step"); });
        subscriptions += PlayerStatePart::PlayerDefeated().Subscribe([this] { events.push_back("defeat"); });
    }

    ActiveLevelStatus Status() { return Model().LocationLevelsGameModel.ActiveLevel->Status; }
};

TEST_F(Completion, NeedsEveryConditionAndRulesOutADefeat) {
    Play({.level = R"("competeLevelConditions": [{"$type": "TimeCompleteLevelCondition", "time": 1},
                      {"$type": "DestroyMobCompleteLevelCondition", "config": "#Post", "count": 2}])"});
    Hurt(SpawnMob("Post", {10, 0}));
    Hurt(SpawnMob("Walker", {0, 10}));
    // One second is long over, but one Post of the two has fallen, and the Walker does not match
    // the config.
    RunFor(2);
    EXPECT_THAT(events, IsEmpty());

    Hurt(SpawnMob("Post", {10, 0}));
    Hurt(SpawnMob("Post", {-10, 0}));
    Tick(2);
    // They fall in the very tick in which the last mob is destroyed.
    HurtWholeSquad();
    Tick(5);
    EXPECT_THAT(events, ElementsAre("level message", "level"));
    EXPECT_EQ(Status(), ActiveLevelStatus::PlayerVictory);
}

TEST_F(Completion, WhileDefeatedWaitsForARevive) {
    Play({.level = ONE_SECOND});
    HurtWholeSquad();
    RunFor(2);
    EXPECT_THAT(events, ElementsAre("defeat"));

    // The time condition was met during the defeat, and counts once the squad is back.
    Part<PlayerStatePart>().ReviveSquad();
    Tick(3);
    EXPECT_THAT(events, ElementsAre("defeat", "level message", "level"));
}

TEST_F(Completion, AStepHandsOnLevelHealthDeathsAndTags) {
    const LevelConfig& second = ArrangedLevel{.level = R"("startTags": {"addTags": ["New"]})"}.Write(engine, "Second");
    Play({.level = ONE_SECOND + R"(, "startTags": {"addTags": ["Old"]}, "nextLevelStep": "./Second#Level")"});
    // Experience comes first: 7 points at level 4.
    Part<PlayerExperienceStatePart>().SetPlayerLevelAndExperience(7, 4);
    Hurt(Member(0), 25);
    Hurt(Member(1));
    Tick(3);
    // It takes the id that the dead one had.
    SpawnMob("Post", {10, 0});
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("step message", "step"));
    EXPECT_EQ(Status(), ActiveLevelStatus::Playing);

    Start({.levelToLoad = &second}, BetweenLevelSave::Save());
    Tick(3);
    EXPECT_EQ(Part<PlayerExperienceStatePart>().CurrentLevel(), 4);
    EXPECT_EQ(Part<PlayerExperienceStatePart>().CurrentExperience(), 7);
    // Unlike a fresh battle, a restored one owes no level-up.
    EXPECT_EQ(PlayerExperienceStatePart::LevelUpAmount(), 0);
    // Member 1 stays dead although a living mob had its id when the save was made.
    EXPECT_THAT(Squad().GetDeadCharacters(), ElementsAre(false, true, false, false));
    EXPECT_EQ(MaxHealth(Member(0)) - Health(Member(0)), 25);
    EXPECT_TRUE(TagsStatePart::GetWorldTags().HasTag("Old") && TagsStatePart::GetWorldTags().HasTag("New"));
}

TEST_F(Completion, TagChangesIgnoreStaleAndUntaggedEntities) {
    Play();
    const Entity stale = SpawnMob("Post", {10, 0});
    EntitiesStateExt::Destroy(stale);
    const Entity heir = SpawnMob("Post", {10, 0});
    // Without the reused id, the checks below would prove nothing.
    ASSERT_EQ(heir.id, stale.id);

    TagsConfigData::Create({"Marked"}).Apply(stale);
    TagsConfigData::Create({"Marked"}).Apply(Part<PlayerStatePart>().camera);
    EXPECT_FALSE(Generic::Tagged::Of(heir).HasTag("Marked"));
    // A parent that is gone leaves the world tags as the fallback.
    const Entity orphan = Entity::Create();
    TagsExt::MakeTagged(orphan, stale);
    EXPECT_EQ(TagsExt::GetTaggedParent(orphan), TagsStatePart::GetWorldTagsEntity());
}

}  // namespace
