#include <algorithm>
#include <map>
#include <string>
#include <vector>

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

/// What one level cost a player over all seeds.
struct LevelCost {
    /// That won it, each once.
    int seeds = 0;
    /// Of those, the ones that won it at the first try.
    int firstTries = 0;
    int lostRuns = 0;
    int revives = 0;
    float secondsToWin = 0;
    float healthLeft = 0;

    /// How many squads the level took a seed: each fall, a run lost to the clock too, and the share of the last squad
    /// that is gone when it is won.
    [[nodiscard]] float SquadsSpent() const {
        return (static_cast<float>(lostRuns + revives + seeds) - healthLeft) / static_cast<float>(std::max(seeds, 1));
    }

    LevelCost& operator+=(const LevelCost& other) {
        seeds += other.seeds;
        firstTries += other.firstTries;
        lostRuns += other.lostRuns;
        revives += other.revives;
        secondsToWin += other.secondsToWin;
        healthLeft += other.healthLeft;
        return *this;
    }
};

/// Plays the whole campaign, replaying a lost level after spending what the loss paid.
std::vector<LevelCost> PlayCampaign(uint64_t seed, bool newcomer) {
    constexpr int REVIVES = 2;
    constexpr int MOST_RUNS = 20;
    Game::Campaign campaign(seed);
    campaign.freeRevives = REVIVES;
    campaign.newcomer = newcomer;
    std::vector<LevelCost> costs(Corvantis::ServiceLocator<Game::GameService>::Get().Length());
    for (int runs = 0; runs < MOST_RUNS && !campaign.IsWon(); ++runs) {
        const Game::Campaign::Battle battle = campaign.PlayNext();
        LevelCost& cost = costs[battle.levelIndex];
        cost.revives += battle.revives;
        if (!battle.isWon) {
            ++cost.lostRuns;
            continue;
        }
        cost.seeds = 1;
        cost.firstTries = cost.lostRuns == 0;
        cost.secondsToWin = battle.secondsInAll;
        cost.healthLeft = battle.healthLeft;
    }
    EXPECT_TRUE(campaign.IsWon()) << "seed " << seed << " did not get through in " << MOST_RUNS << " runs";
    return costs;
}

std::string Table(const std::vector<LevelCost>& costs) {
    std::string table = "level | won at the first try | lost runs | revives | s to win | health left | squads spent\n";
    for (int index = 0; index < CountOf(costs); ++index) {
        const LevelCost& cost = costs[index];
        const auto seeds = static_cast<float>(std::max(cost.seeds, 1));
        table += fmt::format("{} | {}/{} | {} | {} | {:.0f} | {:.0f}% | {:.2f}\n", index + 1, cost.firstTries,
                             cost.seeds, cost.lostRuns, cost.revives, cost.secondsToWin / seeds,
                             100 * cost.healthLeft / seeds, cost.SquadsSpent());
    }
    return table;
}

/// Plays the campaign on seeds 1 to `seeds`, each with its upgrades as it earned them: no level may be clearly easier
/// than one before it, and the last must be harder than the first.
void ExpectLevelsToGrowHarder(bool newcomer, int seeds) {
    // What the means of a handful of seeds honestly tell apart: on one seed a fall more or less is a whole squad, and a
    // heart picked up near the end a tenth of one.
    constexpr float SLACK = 0.25f;
    std::vector<LevelCost> costs;
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::vector<LevelCost> campaign = PlayCampaign(seed, newcomer);
        costs.resize(campaign.size());
        for (size_t index = 0; index < costs.size(); ++index) costs[index] += campaign[index];
    }
    const std::string table = Table(costs);
    testing::Test::RecordProperty("costs", table);

    float hardest = 0;
    for (int index = 0; index < CountOf(costs); ++index) {
        const float spent = costs[index].SquadsSpent();
        EXPECT_GE(spent, hardest - SLACK) << "level " << index + 1 << " is easier than one before it:\n" << table;
        hardest = std::max(hardest, spent);
    }
    EXPECT_GT(costs.back().SquadsSpent(), costs.front().SquadsSpent()) << table;
}

/// One who backs away from the mobs and walks to what glitters.
TEST(Campaign, LevelsGrowHarderFromTheFirstToTheLastForAGoodPlayer) {
    ExpectLevelsToGrowHarder(/*newcomer=*/false, 8);
}

/// One who circles and taps the spell button now and then.
TEST(Campaign, LevelsGrowHarderFromTheFirstToTheLastForANewPlayer) {
    ExpectLevelsToGrowHarder(/*newcomer=*/true, 8);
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
