#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/GameService.h"
#include "interop/model/GameModel.h"
#include "support/campaign/Campaign.h"
#include "support/core/LogCapture.h"

namespace {

TEST(Campaign, ANewPlayerWhoSpendsWhatTheyEarnWinsEveryLevel) {
    constexpr int MOST_BATTLES = 15;
    const LogCapture log;
    Game::Campaign campaign(1);

    std::string course;
    for (int battles = 0; battles < MOST_BATTLES && !campaign.IsWon(); ++battles) {
        const auto [levelIndex, isWon, seconds] = campaign.PlayNext();
        course += fmt::format("{} {} at {:.0f} s; ", levelIndex + 1, isWon ? "won" : "lost", seconds);
    }
    RecordProperty("course", course);
    EXPECT_TRUE(campaign.IsWon()) << course;

    const Ostrevan::GameModel& model = campaign.Model();
    const auto upgraded = testing::Field(&Ostrevan::ProgressValue::Level, testing::Gt(1));
    EXPECT_THAT(model.CharactersGameModel.Selection->SelectedIndexes, testing::Each(testing::Ge(0)));
    EXPECT_THAT(model.CharactersGameModel.ProgressLine->Values, testing::Contains(upgraded));
    EXPECT_THAT(model.SpellsGameModel.ProgressLine->Values, testing::Contains(upgraded));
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
