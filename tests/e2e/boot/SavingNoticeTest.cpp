#include <filesystem>

#include <fmt/format.h>

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/assets/Content.h"
#include "game/client/GameService.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/local/EventJournal.h"
#include "game/screens/common/EntryIds.h"
#include "interop/events/InventoryEvents.h"
#include "interop/model/GameModel.h"
#include "support/core/FullDisk.h"

using namespace testing;

namespace {

class SavingNotice : public GameTest {
protected:
    [[nodiscard]] bool IsTold() const { return UI().TryFindText("Progress cannot be saved") != nullptr; }
    void WaitUntilTold(bool isTold, float maxSeconds = 2) const {
        WaitFor(isTold ? "the notice" : "the notice to go", [&] { return IsTold() == isTold; }, maxSeconds);
    }

    static Ostrevan::ResourceId Coins() {
        return Engine::Content::Load<GameMeta::ResourceConfig>("meta/resources/Coins").GetResourceId();
    }
    static int OwnedCoins() {
        return GameMeta::GameModelHandler::RequireGameModel().InventoryGameModel.ReadResource(Coins()).Count;
    }
    static void Earn(int coins) {
        GameMeta::GameModelHandler::SendEvent(
            Ostrevan::ChangeResourceEvent(Coins(), coins, Ostrevan::EventPriority::Immediately));
    }
};

// A disk that refuses the saves from a new player's first start: the player is told so over the battle and over the
// menu, and the notice goes with the first write that the disk takes again, which saves all that was played.
TEST_F(SavingNotice, ShowsWhereverThePlayerIsWhileTheDiskRefusesTheSaves) {
    FullDisk disk(DataFolder() / "cache");
    Launch();
    WaitForScreen(GameUI::ScreenType::HUD);
    WaitUntilTold(true);
    Run(0.5f);
    ScreenshotInBothLanguages("saving_refused_level_up");
    ClickWhenPressable("Cards/Card");
    Run(1);
    ScreenshotInBothLanguages("saving_refused_battle");

    Corvantis::ServiceLocator<Game::GameService>::Require().Stop();
    WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    Run(1);
    ScreenshotInBothLanguages("saving_refused_window");
    UI().Click("Close");
    Run(1);
    EXPECT_TRUE(IsTold());
    ScreenshotInBothLanguages("saving_refused_menu");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(StartsWith("Progress cannot be saved for now. Could not write [ "),
                                             HasSubstr((DataFolder() / "cache").string()))));

    disk.Free();
    Earn(5);
    WaitUntilTold(false, GameMeta::EventJournal::MAX_RETRY_DELAY + 1);
    const int coins = OwnedCoins();
    Launch();
    WaitFor("the saved model", [] { return GameMeta::GameModelHandler::IsSetUpped(); });
    EXPECT_EQ(OwnedCoins(), coins);
    EXPECT_FALSE(IsTold());
}

}  // namespace

// The folder of the saves removed while the game runs is made again by the next write, which loses nothing: the player
// is not told that the progress cannot be saved, and the next launch has all that was played.
TEST_F(SavingNotice, AFolderOfTheSavesRemovedDuringPlayIsMadeAgainAndKeepsAll) {
    LaunchIntoMenu();
    Earn(3);
    Run(1);
    std::filesystem::remove_all(DataFolder() / "cache");
    Earn(5);
    Run(1);
    EXPECT_FALSE(IsTold());
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr(fmt::format("[ {} ] was gone, and is made again", (DataFolder() / "cache").string()))));
    const int coins = OwnedCoins();
    Launch();
    WaitFor("the saved model", [] { return GameMeta::GameModelHandler::IsSetUpped(); });
    EXPECT_EQ(OwnedCoins(), coins);
}
