/*
 * Checks what is heard on the menu, in battle, under a pause and after a restart. Two kinds of
 * evidence are used: the names of the clips whose sources are playing, sampled frame by frame, and
 * the recorded output, which shows how loud the mix really is. Each test plays through the real
 * screens, so its steps depend on the state left by those before them.
 */
#include "corvantis/services/ServiceLocator.h"
#include "e2e/battle/BattleTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Slider.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/screens/common/EntryIds.h"
#include "support/audio/AudioRecorder.h"

using namespace Corvantis;
using namespace Engine;
using namespace testing;

namespace {

struct Sound : BattleTest {
    static std::set<std::string> Playing() {
        std::set<std::string> clips;
        // A set, so a clip played by several sources at once counts as one.
        for (const AudioSource* source : Scenes::FindComponents<AudioSource>()) {
            if (source->IsPlaying()) clips.insert(source->Clip()->Name());
        }
        return clips;
    }

    /// Every clip that plays in that time.
    std::set<std::string> Listen(float seconds) {
        std::set<std::string> clips;
        // Samples before each step, so the state at the moment of the call is included, and a
        // short effect is caught even if it ends before the time is up.
        for (float time = 0; time < seconds; time += FRAME) {
            clips.merge(Playing());
            Frames().Step(FRAME);
        }
        return clips;
    }

    /// Of the music's opening, once it has faded in.
    float MenuLoudness() {
        // Launching anew makes this the restart that the settings must survive.
        LaunchIntoMenu();
        AudioRecorder speakers;
        Run(1);
        // Throws away the first second, in which the music fades in. Two calls then measure the
        // same stretch of the same clip, and their ratio depends on the volume alone.
        speakers.Take();
        Run(2);
        return speakers.Take().Loudness();
    }

    /// From the top.
    static std::vector<Slider*> Sliders() { return Scenes::FindComponents<Slider>(); }
};

// Any of the three may accompany a battle, so the tests do not rely on which one it is.
const auto IS_BATTLE_MUSIC = AnyOf("March", "Chase", "Wilds");

}  // namespace

TEST_F(Sound, MusicFollowsTheScreenAndABattleIsHeard) {
    LaunchIntoMenu();
    EXPECT_THAT(Playing(), ElementsAre("Campfire"));

    auto& game = ServiceLocator<Game::GameService>::Require();
    game.Play(game[0]);
    WaitForScreen(GameUI::ScreenType::HUD);
    EXPECT_THAT(Listen(2), Contains("LevelUp"));
    PickCards();
    // Created after the cards are picked, so that the levels measured below are those of the
    // fight.
    AudioRecorder speakers;
    const auto heard = Listen(8);
    // The names form a set, so this means one and the same track throughout the eight seconds.
    EXPECT_THAT(heard, Contains(IS_BATTLE_MUSIC).Times(1));
    EXPECT_THAT(heard, IsSupersetOf({"Cast", "Death"}));
    EXPECT_THAT(heard, Not(Contains("Campfire")));
    const Recording battle = speakers.Take();
    // A source can report that it plays while nothing reaches the output. The loudness rules that
    // out, and the peak keeps the mix from growing too loud.
    EXPECT_GT(battle.Loudness(), 0.02f);
    EXPECT_LT(battle.Peak(), 0.8f);

    ServiceLocator<GameLogic::GameCompletionStatePart>::Require().WinGame();
    EXPECT_THAT(Listen(2), Contains("Victory"));
    EXPECT_THAT(Playing(), Not(Contains(IS_BATTLE_MUSIC)));

    game.Stop();
    WaitForScreen(GameUI::ScreenType::MAIN_MENU);
    // Leaves time for the change of music, since Campfire must be the only clip left.
    Run(3);
    EXPECT_THAT(Playing(), ElementsAre("Campfire"));
}

TEST_F(Sound, APauseHoldsTheMusicAndOffersTheSettings) {
    StartFighting();
    UI().Click("Pause");
    EXPECT_THAT(Listen(1), AllOf(Contains("Click"), Not(Contains(IS_BATTLE_MUSIC))));

    UI().Click("Settings");
    Run(1);
    Screenshot("settings_in_battle");
    UI().ClickText("English");
    UI().Click("Close");
    // Closing the settings returns to the pause, which still holds the music.
    EXPECT_THAT(Listen(1), Not(Contains(IS_BATTLE_MUSIC)));

    UI().Click("Continue");
    EXPECT_THAT(Playing(), Contains(IS_BATTLE_MUSIC));
}

TEST_F(Sound, VolumeAndLanguageChangeByPointerAndSurviveARestart) {
    const float fullLoudness = MenuLoudness();
    UI().Click("Settings");
    EXPECT_THAT(Listen(1), IsSupersetOf({"Click", "WindowOpen"}));
    ASSERT_THAT(Sliders(), SizeIs(2));
    UI().Drag(Sliders()[0]->GetSceneObject(), {-80, 0});
    // Read back from the slider, as the value depends on its width. The range below makes sure
    // that the drag moved it without reaching the end.
    const float musicVolume = Sliders()[0]->Value();
    EXPECT_THAT(musicVolume, AllOf(Gt(0.1f), Lt(0.6f)));
    Screenshot("settings_en");

    // The button bears the name of the current language, and a click on it switches to the other.
    UI().ClickText("English");
    WaitForText("Настройки");
    Screenshot("settings_ru");
    UI().Click("Close");
    EXPECT_THAT(Listen(1), Contains("WindowClose"));

    // The slider acts on loudness in proportion: at a value of 0.4 the menu should be 0.4 times as
    // loud as before.
    EXPECT_NEAR(MenuLoudness() / fullLoudness, musicVolume, 0.02f);
    UI().Click("Settings");
    Run(1);
    EXPECT_TRUE(UI().TryFindText("Настройки"));
    EXPECT_NEAR(Sliders()[0]->Value(), musicVolume, 1e-4f);
    // The second slider was not touched, so a stored music volume must not leak into it.
    EXPECT_EQ(Sliders()[1]->Value(), 1);
    UI().ClickText("Русский");
    WaitForText("Settings");
}
