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
        const auto [levelIndex, isWon, seconds] = campaign.PlayNext();
        // What the next battle begins with: spent as it would be.
        const int before = levels();
        Game::Spending::FillSquad();
        Game::Spending::FillDecks();
        Game::Spending::BuyUpgrades();
        boughtAfter.push_back(levels() - before);
        course += fmt::format("{} {} at {:.0f} s, bought {}; ", levelIndex + 1, isWon ? "won" : "lost", seconds,
                              boughtAfter.back());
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
        const auto [levelIndex, isWon, seconds] = campaign.PlayNext();
        EXPECT_EQ(levelIndex, last);
        EXPECT_FALSE(isWon) << "seed " << seed << ", at " << seconds << " s";
    }
}

}  // namespace
