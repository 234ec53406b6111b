/*
 * Checks that music follows the current screen and pauses under certain windows, and that windows
 * sound when they open and close. The fixture writes templates and settings as JSON, starts the
 * sound stage and then registers the dispatchers that the players use. A test shows screens or
 * windows, runs the engine and reads the names of the clips that play. The players are initialized
 * and disposed by hand, within the life of the dispatchers.
 */
#include <gmock/gmock.h>

#include "corvantis/messaging/Messenger.h"
#include "game/audio/MusicAudioPlayer.h"
#include "game/audio/RegisterTypes.h"
#include "game/audio/UIWindowAudioPlayer.h"
#include "game/client/IGameFlow.h"
#include "game/messages/Messages.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "infrastructure/ui/screens/UIScreen.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "infrastructure/ui/windows/UIWindow.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "support/sound/SoundStage.h"

using namespace Corvantis;
using namespace Engine;
using namespace Infrastructure;
using namespace testing;

namespace {

struct Menu final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Menu"; }
};
struct Shop final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Shop"; }
};
struct Quiet final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Quiet"; }
};

template <char ID>
struct Window final : UIWindow<UIBaseWindowLayout> {
    // The braces build a string of one character, so Window<'P'> has the id "P".
    std::string GetEntryId() const override { return {ID}; }
};
/// The music pauses under this one, and not under the other.
using Pausing = Window<'P'>;
using Plain = Window<'W'>;

/// The players read nothing of the game's flow, but the game service that one of them holds needs one.
struct MenuFlow final : Game::IGameFlow {
    [[nodiscard]] Game::GameStates CurrentState() const override { return Game::GameStates::MainMenu; }
    Subscription SubscribeStateChanged(StateChanged) override { return {}; }
    void GoToCore(Game::CorePayload) override {}
    void GoToMainMenu() override {}
};

/// Screens and windows of the dispatchers, and an audio service in which the menu's music is "A", the shop's "B", a
/// window opens with "B" and closes with "C".
struct AudioPlayers : Test, SoundStage {
    AudioPlayers() {
        RegisterUIScreensTypes();
        RegisterUIWindowsTypes();
        Game::RegisterAudioPlayerTypes();
        // The ids must equal those that the screen and window types return.
        for (const char* id : {"Menu", "Shop", "Quiet"}) AddPanel("UIScreenAsset", id, R"("UIBaseScreenLayout": {})");
        for (const char* id : {"P", "W"}) AddPanel("UIWindowAsset", id, R"("UIBaseWindowLayout": {"close": "#Close"})");
        AddEvent("Menu", {"A"});
        AddEvent("Shop", {"B"});
        AddEvent("Open", {"B"}, R"("mixer": "UI")");
        AddEvent("Close", {"C"}, R"("mixer": "UI")");
        // Only the menu's entry lists things that pause its music. The entry for "Quiet" names no
        // music and is marked as specific instead.
        AddAsset(R"({"$type": "MusicPlayerSettingsAsset", "entry": {"value": {"screens": [
            {"screen": "Menu", "music": {"id": "Menu", "loop": true}, "pauseOnWindows": ["P"],
             "pauseOnLegacyScreens": ["PauseScreen"]},
            {"screen": "Shop", "music": {"id": "Shop", "loop": true}},
            {"screen": "Quiet", "specific": true}
        ]}}})");
        AddAsset(R"({"$type": "UIWindowAudioPlayerSettingsAsset", "entry": {"value": {
            "defaultAudioOnOpen": {"id": "Open"}, "defaultAudioOnClose": {"id": "Close"}}}})");
        // Comes after the assets above have been added and before the managers are made.
        Start({"ui/layers/database/Layers"});

        Messenger::Initialize(std::make_shared<MessengerHub>());
        // The manager is kept beside the dispatcher made from it, because the destructor has to
        // dispose it.
        screens.emplace(screenManager = std::make_shared<UIScreenManager>());
        windows.emplace(windowManager = std::make_shared<UIWindowManager>());
        // The locator gets plain addresses of members, so the destructor must unregister each of
        // them before the members go.
        ServiceLocator<Game::IGameFlow>::Register(&flow);
        ServiceLocator<UIScreenDispatcher>::Register(&*screens);
        ServiceLocator<UIWindowDispatcher>::Register(&*windows);
    }

    ~AudioPlayers() override {
        // The managers are disposed while the dispatchers and the messenger still exist, and the
        // messenger ends last.
        screenManager->Dispose();
        windowManager->Dispose();
        ServiceLocator<UIWindowDispatcher>::UnRegister(&*windows);
        ServiceLocator<UIScreenDispatcher>::UnRegister(&*screens);
        ServiceLocator<Game::IGameFlow>::UnRegister(&flow);
        Messenger::Terminate();
    }

    /// A screen or window entry and its template: a root with `component`, and a "Container" with a button "Close".
    void AddPanel(std::string_view assetType, const std::string& id, std::string_view component) {
        // The entry refers to this file by its name without ".template.json", so for "Menu" both
        // use "Test_Menu". The "Close" button is what "#Close" in a window's component points to.
        engine.WriteContent("Test_" + id + ".template.json",
                            R"({"Rect": {}, )" + std::string(component) + R"(, "children": {"Container": {
                                "Image": {}, "children": {"Close": {"Rect": {"size": 80}, "Image": {}, "Button": {}}}}}})");
        AddAsset(R"({"$type": ")" + std::string(assetType) + R"(", "entry": {"id": ")" + id +
                 R"(", "value": {"layout": {"layoutReference": "Test_)" + id + R"("}}}})");
    }

    template <class T>
    void Show() {
        screens->Show<T>();
        // A second is enough for the change: afterwards the old screen's music is no longer heard.
        engine.Run(1);
    }

    static void SendLegacy(bool shown, const std::string& id) {
        // Returns the call's void result just to leave early.
        if (shown) return Messenger::Send(Generic::ShowScreenMessage{id});
        Messenger::Send(Generic::HideScreenMessage{id});
    }

    MenuFlow flow;
    std::shared_ptr<UIScreenManager> screenManager;
    std::shared_ptr<UIWindowManager> windowManager;
    std::optional<UIScreenDispatcher> screens;
    std::optional<UIWindowDispatcher> windows;
};

}  // namespace

TEST_F(AudioPlayers, MusicFollowsTheScreenAndStopsWhereItHasNone) {
    // Shown before the player exists, so the player has to look at the current screen itself
    // instead of waiting for a change.
    Show<Menu>();
    Game::MusicAudioPlayer music;
    music.Initialize();
    EXPECT_EQ(Listen(0.3f), "A") << "the screen that was there first";

    Show<Shop>();
    EXPECT_EQ(Playing(), "B");
    Show<Menu>();
    EXPECT_EQ(Playing(), "A");
    Show<Quiet>();
    EXPECT_EQ(Playing(), "") << "an entry whose music the game decides, on a screen for which it has none";

    music.Dispose();
    // The shop has music, so silence here comes from the disposal and not from the screen.
    Show<Shop>();
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioPlayers, MusicPausesUnderTheWindowsAndScreenObjectsOfItsEntry) {
    Show<Menu>();
    Game::MusicAudioPlayer music;
    music.Initialize();
    engine.Run(1);

    // "W" is not in the menu's pauseOnWindows, so the music plays on.
    windows->Show<Plain>();
    engine.Run(1);
    EXPECT_THAT(Playing(), HasSubstr("A"));
    windows->Show<Pausing>();
    engine.Run(1);
    EXPECT_THAT(Playing(), Not(HasSubstr("A")));
    // The plain window stays open, and the music resumes all the same.
    ASSERT_TRUE(windows->TryHide<Pausing>());
    engine.Run(1);
    EXPECT_THAT(Playing(), HasSubstr("A"));

    SendLegacy(true, "BattleScreen");
    // Read without running the engine, as these messages take effect at once. This id is not in
    // the menu's list.
    EXPECT_THAT(Playing(), HasSubstr("A"));
    SendLegacy(true, "PauseScreen");
    // Shown twice but hidden once below, so the player must remember which ids are shown and not
    // how often.
    SendLegacy(true, "PauseScreen");
    EXPECT_THAT(Playing(), Not(HasSubstr("A")));
    SendLegacy(false, "PauseScreen");
    EXPECT_THAT(Playing(), HasSubstr("A")) << "one hiding undoes any number of showings";
    music.Dispose();
}

TEST_F(AudioPlayers, AClosingWindowCutsItsOpeningSoundShort) {
    // No screen is shown and no music player exists, so each clip heard here belongs to the
    // window.
    Game::UIWindowAudioPlayer sounds;
    sounds.Initialize();
    windows->Show<Plain>();
    engine.Step();
    EXPECT_EQ(Playing(), "B");

    ASSERT_TRUE(windows->TryHide<Plain>());
    // Anything left of the opening clip would appear as "B" in what is heard during this second.
    EXPECT_EQ(Listen(1), "C");
    sounds.Dispose();
}
