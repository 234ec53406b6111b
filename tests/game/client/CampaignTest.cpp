#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/CharacterService.h"
#include "game/client/GameService.h"
#include "game/client/SpellService.h"
#include "interop/model/GameModel.h"
#include "support/campaign/Campaign.h"
#include "support/campaign/Spending.h"
#include "support/core/LogCapture.h"

namespace {

TEST(Campaign, ANewPlayerWhoSpendsWhatTheyEarnWinsEveryLevel) {
    constexpr int MOST_BATTLES = 15;
    const LogCapture log;
    Game::Campaign campaign(1);

    const auto levels = [&campaign] {
        int sum = 0;
        for (const auto& value : campaign.Model().CharactersGameModel.ProgressLine->Values) sum += value.Level;
        for (const auto& value : campaign.Model().SpellsGameModel.ProgressLine->Values) sum += value.Level;
        return sum;
    };
    std::string course;
    std::vector<int> boughtAfter;
    for (int battles = 0; battles < MOST_BATTLES && !campaign.IsWon(); ++battles) {
        const Game::Campaign::Battle battle = campaign.PlayNext();
        // What the next battle begins with: spent as it would be.
        const int before = levels();
        Game::Spending::FillSquad();
        Game::Spending::FillDecks();
        Game::Spending::BuyUpgrades();
        boughtAfter.push_back(levels() - before);
        course += fmt::format("{} {} at {:.0f} s, bought {}; ", battle.levelIndex + 1, battle.isWon ? "won" : "lost",
                              battle.seconds, boughtAfter.back());
    }
    RecordProperty("course", course);
    EXPECT_TRUE(campaign.IsWon()) << course;
    EXPECT_THAT(boughtAfter, testing::Each(testing::Gt(0)))
        << "every battle, lost or won, pays for a level: " << course;

    const Ostrevan::GameModel& model = campaign.Model();
    const auto upgraded = testing::Field(&Ostrevan::ProgressValue::Level, testing::Gt(1));
    EXPECT_THAT(model.CharactersGameModel.Selection->SelectedIndexes, testing::Each(testing::Ge(0)));
    EXPECT_THAT(model.CharactersGameModel.ProgressLine->Values, testing::Contains(upgraded));
    EXPECT_THAT(model.SpellsGameModel.ProgressLine->Values, testing::Contains(upgraded));
    // Rewards of first wins, or the spells that come with their owners.
    for (const Game::CharacterClientModel& character :
         Corvantis::ServiceLocator<Game::CharacterService>::Get().Characters())
        EXPECT_TRUE(character.IsPurchased()) << "character " << character.Index();
    for (const Game::SpellClientModel& spell : Corvantis::ServiceLocator<Game::SpellService>::Get().Spells())
        EXPECT_TRUE(spell.IsPurchased()) << "spell " << spell.Index();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(Campaign, TheLastLevelIsTooMuchForTheSquadThatANewPlayerStartsWith) {
    for (const uint64_t seed : {1, 2, 3}) {
        Game::Campaign campaign(seed);
        const int last = Corvantis::ServiceLocator<Game::GameService>::Get().Length() - 1;
        campaign.UnlockUpTo(last);
        const Game::Campaign::Battle battle = campaign.PlayNext();
        EXPECT_EQ(battle.levelIndex, last);
        EXPECT_FALSE(battle.isWon) << "seed " << seed << ", at " << battle.seconds << " s";
    }
}

/// Each seed plays the campaign through, with revives to spare. Its course, level by level, is in the test's record.
TEST(Campaign, ASteeringPlayerWhoSpendsWinsMostLevelsAtTheFirstTry) {
    constexpr int SEEDS = 4;
    constexpr int REVIVES = 2;
    std::map<int, int> revived;
    std::string course;
    for (uint64_t seed = 1; seed <= SEEDS; ++seed) {
        Game::Campaign campaign(seed);
        campaign.freeRevives = REVIVES;
        course += fmt::format("seed {}:", seed);
        while (!campaign.IsWon()) {
            const Game::Campaign::Battle battle = campaign.PlayNext();
            const auto fall = battle.timeLeftAtFirstFall;
            course += fmt::format(" {} {} at {:.0f} s, {} revives{};", battle.levelIndex + 1,
                                  battle.isWon ? "won" : "lost", battle.seconds, battle.revives,
                                  fall ? fmt::format(", first fall {:.0f} s before the clock", *fall) : "");
            ASSERT_TRUE(battle.isWon) << course;
            revived[battle.levelIndex] += battle.revives > 0;
            Game::Spending::FillSquad();
            Game::Spending::FillDecks();
            Game::Spending::BuyUpgrades();
        }
        course += "\n";
    }
    RecordProperty("course", course);
    for (const auto& [levelIndex, seeds] : revived)
        EXPECT_LT(seeds * 2, SEEDS) << "level " << levelIndex + 1 << " needed a revive on most seeds:\n" << course;
}

TEST(Campaign, ASquadThatStandsStillLosesEveryLevel) {
    for (int level = 0, length = 1; level < length; ++level) {
        Game::Campaign campaign(1);
        length = Corvantis::ServiceLocator<Game::GameService>::Get().Length();
        campaign.idle = true;
        campaign.UnlockUpTo(level);
        const auto battle = campaign.PlayNext();
        EXPECT_EQ(battle.levelIndex, level);
        EXPECT_FALSE(battle.isWon) << "level " << level + 1 << ", at " << battle.seconds << " s";
    }
}

}  // namespace
