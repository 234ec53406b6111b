/*
 * Plays whole battles on the shipped levels with a bot, and checks outcomes and repeatability
 * rather than single rules. Begin seeds the shared generator, begins a run on a level and starts
 * it; the bot then plays and reports how the battle went. Tests change the squad before Begin, and
 * read the state parts after the bot has stopped.
 */
#include "BattleFixture.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/battle/world/BetweenLevelSave.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Random.h"
#include "support/battle/Bot.h"

using namespace Corvantis;
using namespace GameLogic;
using Outcome = Bot::Outcome;

namespace {

/// The shipped levels, played by the bot.
struct Playthrough : testing::Test, LogCapture, BattleHarness {
    ~Playthrough() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    void Begin(int levelIndex, uint64_t seed) {
        // Seeded before the run begins, so that draws made during setup repeat as well.
        Random::Shared().Seed(seed);
        BeginRun(levelIndex);
        Start();
    }

    /// Enough of the battle that any difference in its course shows.
    static std::vector<float> Fingerprint() {
        // Drawing the next random value compares the generator's state too: one draw more or less
        // in the battle shifts it.
        std::vector<float> state{Part<PlayerExperienceStatePart>().CurrentExperience(), Random::Shared().Value()};
        for (const auto& character : *ArchetypesStateExt::GetArchetype<Character>()) {
            const Vec2 position = PhysicsStatePartExt::ReadPosition(character.entity);
            state.insert(state.end(), {position.x, position.y, BattleFixture::Health(character.entity)});
        }
        return state;
    }
};

TEST_F(Playthrough, ANewPlayerWinsTheFirstLevelOnMostSeeds) {
    int wins = 0;
    for (const uint64_t seed : {1, 2, 3, 4}) {
        Begin(0, seed);
        wins += Bot(seed).Play(*this, 300) == Outcome::LevelWon;
    }
    // One loss in four is allowed, so a small change of balance need not fail the test.
    EXPECT_GE(wins, 3);
}

TEST_F(Playthrough, StandingStillLosesTheLastLevelAndAReviveGoesOn) {
    Begin(4, 1);
    Bot bot;
    bot.moves = false;
    ASSERT_EQ(bot.Play(*this, 300), Outcome::Defeated);

    const int kills = Part<GameStatisticsStatePart>().EnemiesDefeatedCount();
    Part<PlayerStatePart>().ReviveSquad();
    bot.moves = true;
    bot.Play(*this, 10);
    EXPECT_GT(Part<GameStatisticsStatePart>().EnemiesDefeatedCount(), kills) << "the revived have their spells back";
}

TEST_F(Playthrough, TheMarshCarriesTheRunThroughBothSteps) {
    GiveFullSquad(3);
    Begin(2, 1);
    Bot bot;
    ASSERT_EQ(bot.Play(*this, 130), Outcome::StepWon);
    const int level = Part<PlayerExperienceStatePart>().CurrentLevel();
    const int spells = Part<PlayerUpgradeStatePart>().GetLearnedSpells().Count();

    // Both arguments are taken from the finished battle before Start replaces it.
    Start({.levelToLoad = Part<const LevelConfig>().levelData.nextLevelStep}, BetweenLevelSave::Save());
    Tick();
    EXPECT_EQ(Part<PlayerExperienceStatePart>().CurrentLevel(), level);
    EXPECT_EQ(Part<PlayerUpgradeStatePart>().GetLearnedSpells().Count(), spells);
    EXPECT_EQ(bot.Play(*this, 300), Outcome::LevelWon);
    EXPECT_EQ(Model().LocationLevelsGameModel.ActiveLevel->Status, Ostrevan::ActiveLevelStatus::PlayerVictory);
}

TEST_F(Playthrough, OneSeedGivesOneBattle) {
    GiveFullSquad();
    const auto play = [&](uint64_t seed) {
        Begin(1, seed);
        Bot().Play(*this, 45);
        return Fingerprint();
    };
    const std::vector<float> first = play(7);
    // The second seed proves that the fingerprint can differ. Seed 7 is repeated after another
    // battle, so leftovers from a previous one would show as well.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

}  // namespace
