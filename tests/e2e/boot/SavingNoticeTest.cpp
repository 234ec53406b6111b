#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/assets/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/RectTransform.h"
#include "game/client/GameService.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/holder/SavingState.h"
#include "game/meta/local/EventJournal.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/localization/Localization.h"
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

    /// The screens leave the top of the screen to the notice: `name`, of theirs, lies below it.
    void ExpectUncovered(std::string_view name) const {
        const Rect bar = UI().Find<Engine::RectTransform>("SavingNotice/Design/Bar").ScreenRect();
        const Rect shown = UI().Find<Engine::RectTransform>(name).ScreenRect();
        EXPECT_LE(shown.Max().y, bar.Min().y + 0.5f) << name;
        EXPECT_LE(shown.Max().y, Engine::Screen::SafeArea().Max().y + 0.5f) << name;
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
    ExpectUncovered("Status/Level");
    ExpectUncovered("Status/Experience");
    ExpectUncovered("Pause");
    ScreenshotInBothLanguages("saving_refused_battle");

    Corvantis::ServiceLocator<Game::GameService>::Require().Stop();
    WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    Run(1);
    ExpectUncovered("Currencies");
    ExpectUncovered("Close");
    ScreenshotInBothLanguages("saving_refused_window");
    UI().Click("Close");
    Run(1);
    EXPECT_TRUE(IsTold());
    // The tallest phone, a wide window, and the smallest window, before the phone's own shape again.
    for (const IVec2 size : {IVec2(1080, 2340), IVec2(1280, 720), IVec2(120, 120), Engine::Screen::DEFAULT_SIZE}) {
        Engine::Screen::ReportSize(size);
        Run(0.2f);
        ExpectUncovered("Currencies");
        ExpectUncovered("Settings");
        // The line along the notice's foot keeps off its text.
        EXPECT_GE(UI().Find<Engine::RectTransform>("SavingNotice/Design/Bar/Hint").ScreenRect().Min().y + 0.5f,
                  UI().Find<Engine::RectTransform>("SavingNotice/Strip/Edge").ScreenRect().Max().y)
            << size.x << "x" << size.y;
        ScreenshotInBothLanguages(fmt::format("saving_refused_menu_{}x{}", size.x, size.y));
    }
    ScreenshotInBothLanguages("saving_refused_menu");
    // A change of language while it shows.
    Infrastructure::Localization::SetLanguage("Русский", /*rememberLanguage=*/false, /*force=*/false);
    WaitForText("Прогресс не сохраняется");
    EXPECT_NE(UI().TryFindText("Освободите место на устройстве"), nullptr);
    Infrastructure::Localization::SetLanguage("English", /*rememberLanguage=*/false, /*force=*/false);
    WaitForText("Progress cannot be saved");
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

// Each cause of a refusal has its own advice, on every screen, and the notice says which folder or what stands in the
// way: the system's own error tells them apart, a file where the folder of the saves was is a real one here.
TEST_F(SavingNotice, GivesTheAdviceThatFitsWhyTheDiskRefuses) {
    const Path cache = DataFolder() / "cache";
    const struct {
        const char* name;
        std::function<std::unique_ptr<RefusingDisk>()> refuse;
        std::string advice;
    } cases[] = {
        {"no_space", [&] { return std::make_unique<RefusingDisk>(cache, ENOSPC); }, "Free some space on the device"},
        {"not_permitted", [&] { return std::make_unique<RefusingDisk>(cache, EACCES); },
         fmt::format("The game may not write to {}: allow it to, or start it with another data folder",
                     cache.string())},
        {"in_the_way",
         [&] {
             std::filesystem::remove_all(cache);
             File::WriteAllText(cache, "");
             return nullptr;
         },
         fmt::format("{} stands where the game keeps its saves: move it elsewhere", cache.string())},
    };
    LaunchIntoMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RefusingDisk> disk = c.refuse();
        Earn(1);
        WaitUntilTold(true);
        Run(0.5f);
        EXPECT_NE(UI().TryFindText(c.advice), nullptr) << fmt::format("{}", fmt::join(UI().Texts(), " | "));
        ScreenshotInBothLanguages(fmt::format("saving_refused_{}", c.name));

        disk.reset();
        if (!std::filesystem::is_directory(cache)) std::filesystem::remove(cache);
        Earn(1);
        WaitUntilTold(false, GameMeta::EventJournal::MAX_RETRY_DELAY + 1);
        TakeErrors();
    }
}

// A notice that is switched on shows how the saving stands then, whatever changed while it was off, and one that is off
// leaves the whole screen to the screens.
TEST_F(SavingNotice, OneSwitchedOnShowsHowTheSavingStandsThen) {
    LaunchIntoMenu();
    Engine::SceneObject& notice = UI().Find("SavingNotice");
    const float height = float(Engine::Screen::Height());
    notice.SetActive(false);
    auto disk = std::make_unique<FullDisk>(DataFolder() / "cache");
    Earn(1);
    WaitFor("the refusal", [] { return GameMeta::SavingState::IsRefused(); });
    notice.SetActive(true);
    Frames().Step(0);
    EXPECT_TRUE(IsTold());
    EXPECT_NE(UI().TryFindText("Free some space on the device"), nullptr);
    EXPECT_LT(Engine::Screen::SafeArea().height, height);

    notice.SetActive(false);
    EXPECT_EQ(Engine::Screen::SafeArea().height, height);
    disk.reset();
    Earn(1);
    WaitFor(
        "a write that goes through", [] { return !GameMeta::SavingState::IsRefused(); },
        GameMeta::EventJournal::MAX_RETRY_DELAY + 1);
    notice.SetActive(true);
    Frames().Step(0);
    EXPECT_FALSE(IsTold());
    EXPECT_EQ(Engine::Screen::SafeArea().height, height);
    TakeErrors();
}

// A setting changed while the disk refuses the preferences, such as the language, is told as the saves' refusal is,
// until a write of them goes through; the next start then has it.
TEST_F(SavingNotice, ShowsWhileTheDiskRefusesTheSettings) {
    LaunchIntoMenu();
    FullDisk disk(DataFolder(), "preferences.json");
    Infrastructure::Localization::SetLanguage("Русский", /*rememberLanguage=*/true, /*force=*/false);
    Engine::Preferences::Save();
    WaitForText("Настройки не сохраняются");
    EXPECT_NE(UI().TryFindText("Освободите место на устройстве"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));

    disk.Free();
    Engine::Preferences::Save();
    WaitFor("the notice to go", [&] { return UI().TryFindText("Настройки не сохраняются") == nullptr; });
    Launch();
    WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    EXPECT_EQ(Infrastructure::Localization::CurrentLanguage(), "Русский");
}

// What stands in the way of the saves, or a save that may not be read, keeps the game from starting: the box says what
// and what to do, in the player's language, and the log has the system's words.
TEST_F(SavingNotice, AStartThatCannotLoadTheProgressSaysWhyInThePlayersLanguage) {
    const Path cache = DataFolder() / "cache";
    const Path model = cache / "OfflineCache.model";
    const struct {
        const char* what;
        const char* language;
        std::function<void()> spoil;
        std::string told;
        const char* logged;
    } cases[] = {
        {"a file where the folder is", "Русский",
         [&] {
             std::filesystem::remove_all(cache);
             File::WriteAllText(cache, "");
         },
         fmt::format("Игра не может запуститься: {} лежит на месте её прогресса. Переместите это в другое место и "
                     "запустите игру снова.",
                     cache.string()),
         "Not a directory"},
        {"a link that leads nowhere where the folder is", "English",
         [&] {
             std::filesystem::remove_all(cache);
             std::filesystem::create_directory_symlink(DataFolder() / "gone", cache);
         },
         fmt::format("The game cannot start: {} stands where it keeps its progress. Move it elsewhere, and start the "
                     "game again.",
                     cache.string()),
         "File exists"},
        {"a save that may not be read", "English",
         [&] {
             File::SetInterceptor([model](FileOperation operation, const Path& path) {
                 if (operation != FileOperation::Open || path != model) return;
                 throw ReadRefusedException(fmt::format("Could not open [ {} ]: Permission denied", path.string()),
                                            EACCES, path.string());
             });
         },
         fmt::format("The game cannot start: it may not read its progress in {}. Allow it to read that file, or "
                     "start it with another data folder.",
                     model.string()),
         "Permission denied"},
    };
    LaunchIntoMenu();
    Quit();
    const Path kept = DataFolder() / "kept";
    std::filesystem::copy(cache, kept, std::filesystem::copy_options::recursive);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Launch();
        WaitForScreen(GameUI::ScreenType::MAIN_MENU);
        Infrastructure::Localization::SetLanguage(c.language, /*rememberLanguage=*/true, /*force=*/false);
        Quit();
        c.spoil();

        Launch();
        WaitFor("the failure", [] { return Engine::Application::FailureReason().has_value(); });
        EXPECT_EQ(*Engine::Application::FailureReason(), c.told);
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("Its progress cannot be loaded."), HasSubstr(c.logged))));
        Quit();
        File::SetInterceptor({});
        std::filesystem::remove_all(cache);
        std::filesystem::copy(kept, cache, std::filesystem::copy_options::recursive);
    }
}

// A refusal that begins while a screen is open has it make room, as one that ends gives the room back; but nothing
// moves under a press, which lands where it began: the screen moves once the press has ended.
TEST_F(SavingNotice, ScreensMakeRoomForItButNeverUnderAPress) {
    LaunchIntoMenu();
    const auto purses = [this] { return UI().Find<Engine::RectTransform>("Currencies").ScreenRect(); };
    const Rect uncovered = purses();
    const auto pressSettingsWhile = [&](const std::function<void()>& change) {
        const Rect before = purses();
        const Vec2 settings = *UI().PointOn(UI().Find("Settings"));
        Frames().PointerDown(settings);
        change();
        Run(0.5f);
        EXPECT_EQ(purses(), before);
        Frames().PointerUp(settings);
        ClickWhenPressable("Close");
        Run(0.5f);
    };

    auto disk = std::make_unique<FullDisk>(DataFolder() / "cache");
    pressSettingsWhile([&] {
        Earn(1);
        WaitUntilTold(true);
    });
    ExpectUncovered("Currencies");
    ExpectUncovered("Settings");
    EXPECT_LT(purses().Max().y, uncovered.Max().y);

    disk.reset();
    pressSettingsWhile([&] {
        Earn(1);
        WaitUntilTold(false, GameMeta::EventJournal::MAX_RETRY_DELAY + 1);
    });
    EXPECT_EQ(purses(), uncovered);
    TakeErrors();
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
