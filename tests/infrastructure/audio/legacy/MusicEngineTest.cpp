/*
 * Runs the older music engine against simulated time and reads the result from the sources that
 * play. The fixture registers three clips as resources and initialises the settings; tests then
 * add, pause or remove musics, run the clock to a chosen point of a fade and compare volumes
 * there. The retired sound helpers and the stored preferences are covered too. TearDown demands an
 * empty error log, so a test that provokes errors has to clear them itself.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "generic/resources/ResourceManagerConfig.h"
#include "infrastructure/audio/legacy/MusicEngine.h"
#include "infrastructure/audio/legacy/RegisterTypes.h"
#include "infrastructure/audio/legacy/SoundHelpers.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/core/Convert.h"
#include "support/sound/SoundStage.h"

using namespace Engine;
using namespace Infrastructure;
using namespace testing;

namespace {

// Indices into the fixture's asset list, not ids: Y is the index 1 and has the id 2.
constexpr ClipIndex X{0};
constexpr ClipIndex Y{1};
constexpr ClipIndex Z{2};

/// Three musics of six seconds, with the ids 1 to 3. Fades take two.
struct LegacyAudio : Test, SoundStage {
    LegacyAudio() {
        RegisterLegacyAudioTypes();
        for (const char* key : {"X", "Y", "Z"}) {
            AddClip(key, 440, 6);
            resources.assetContainer.assets.push_back(&Content::Load<AudioClip>(key));
        }
        resources.assetContainer.ids = {1, 2, 3};
        resources.Initialize();
        Settings().Initialize();
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    static const SoundSettingsConfig& Settings() { return Content::Load<SoundSettingsConfig>("audio/legacy/Settings"); }

    /// Of the music with that clip; 0 when it is not playing.
    static float VolumeOf(std::string_view clip) {
        for (const AudioSource* source : PlayingSources()) {
            if (source->Clip()->Name() == clip) return source->mute ? 0 : source->Volume();
        }
        return 0;
    }

    // Counts silent sources too, such as that of a music waiting for its turn.
    static int InstancesInUse() { return CountOf(Scenes::FindComponents<AudioSource>()); }

    Generic::ResourceManagement::ResourceManagerConfig resources;
};

}  // namespace

TEST_F(LegacyAudio, CrossFadesFromEachMusicToTheNextAndBack) {
    for (const ClipIndex clip : {X, Y, X, ClipIndex{}}) MusicEngine::AddMusic(clip);
    // The second X and the empty index bring no further source.
    EXPECT_EQ(InstancesInUse(), 2);
    engine.Run(3.8f);
    EXPECT_EQ(Playing(), "X");
    EXPECT_EQ(VolumeOf("X"), 1);
    // X starts to fade at 4 s, two before its end, while Y comes in. At 4.5 s a quarter of the
    // fade is done, which gives 0.75 and 0.25.
    engine.Run(0.7f);
    EXPECT_NEAR(VolumeOf("X"), 0.75f, 0.05f);
    EXPECT_NEAR(VolumeOf("Y"), 0.25f, 0.05f);
    engine.Run(2);
    EXPECT_EQ(Playing(), "Y");
    engine.Run(4);
    EXPECT_EQ(Playing(), "X");
}

TEST_F(LegacyAudio, ALoneMusicFadesInAgainAfterItsEnd) {
    MusicEngine::AddMusic(X, /*isMusic=*/true, /*volume=*/0.5f);
    engine.Run(5.9f);
    EXPECT_EQ(VolumeOf("X"), 0.5f);
    // With nothing to fade over to, X keeps its 0.5 up to the end at 6 s and starts again. At 7.05
    // s it is about halfway through the new fade-in: 0.5 * 0.5 = 0.25.
    engine.Run(1.15f);
    EXPECT_NEAR(VolumeOf("X"), 0.25f, 0.03f);
}

TEST_F(LegacyAudio, PausesAndResumesAnyNumberOfTimes) {
    // Thirty seconds outlast all the rounds below, so the end of the clip does not interfere. The
    // resources are initialised again to take up the exchanged clip.
    AddClip("Long", 440, 30);
    resources.assetContainer.assets[0] = &Content::Load<AudioClip>("Long");
    resources.Initialize();
    MusicEngine::AddMusic(X);
    engine.Run(1);
    for (int i = 0; i < 3; ++i) {
        MusicEngine::Pause();
        engine.Run(3);
        EXPECT_EQ(Playing(), "") << i;
        MusicEngine::Resume();
        engine.Run(1);
        EXPECT_NEAR(VolumeOf("Long"), 0.5f, 0.05f) << i;
        // A restarted clip would stand near 1 s here, so a later position shows that the music
        // went on from where it was.
        EXPECT_GT(At(PlayingSources(), 0)->Time(), 2.5f) << i;
        engine.Run(1.5f);
    }

    MusicEngine::Pause();
    engine.Run(3);
    // Paused musics are silent already, so they go within one frame instead of fading out.
    MusicEngine::RemoveAllMusic();
    engine.Step();
    EXPECT_EQ(InstancesInUse(), 0);
}

TEST_F(LegacyAudio, GoesOnWithTheRestWhicheverMusicIsRemoved) {
    const struct {
        // The moments are before the first frame, during the fade-in of X, at its full volume,
        // just before Y starts, and during the fade from X to Y.
        float after;
        ClipIndex removed;
        const char* thenPlaying;
    } cases[] = {{0, X, "Y"}, {1, X, "Y"}, {3, X, "Y"}, {3.5f, Y, "Z"}, {4.5f, Y, "Z"}};
    for (const auto& c : cases) {
        for (const ClipIndex clip : {X, Y, Z}) MusicEngine::AddMusic(clip);
        if (c.after > 0) engine.Run(c.after);
        MusicEngine::RemoveMusic(c.removed);
        engine.Run(3);
        EXPECT_EQ(Playing(), c.thenPlaying) << c.after;
        EXPECT_EQ(InstancesInUse(), 2) << c.after;

        MusicEngine::RemoveAllMusic();
        // Just longer than the two-second fade-out, so the next case starts without leftovers.
        engine.Run(2.1f);
        EXPECT_EQ(InstancesInUse(), 0) << c.after;
    }

    MusicEngine::AddMusic(X);
    engine.Run(3);
    MusicEngine::RemoveMusic(X);
    engine.Run(1);
    EXPECT_NEAR(VolumeOf("X"), 0.5f, 0.05f);
    engine.Run(2);
    EXPECT_EQ(InstancesInUse(), 0);
}

TEST_F(LegacyAudio, KeepsAVolumeAndAMuteFlagForEachEngine) {
    Build(
        R"({"MusicHelper": {"onEnable": {"mask": 4}, "musicPlayers": [{"music": {"id": 2}, "isSoundVolume": true}]}})");
    SceneObject& setting = Build(R"({"Slider": {}, "VolumeSetting": {"volumeSlider": "#", "volumeType": "Sound"}})");
    EXPECT_EQ(setting.GetComponent<Slider>()->Value(), 1);
    engine.Run(2.5f);
    setting.GetComponent<Slider>()->SetValue(0.25f);
    // The player above follows the sound volume, so Y obeys SoundEngine although it is played as
    // music, and this mute leaves it at 0.25.
    MusicEngine::SetMute(true);
    EXPECT_EQ(VolumeOf("Y"), 0.25f);
    SoundEngine::SetMute(true);
    EXPECT_EQ(VolumeOf("Y"), 0);
    EXPECT_EQ(Preferences::GetInt("MusicEngine.MusicMute"), 1);
    EXPECT_EQ(Preferences::GetFloat("SoundEngine.SoundVolume"), 0.25f);
    EXPECT_FALSE(Preferences::HasKey("MusicEngine.MusicVolume"));

    Settings().DeInitialize();
    engine.Run(7);
    // Written while the settings are shut down, so the engine can only learn the value by reading
    // it on the next start.
    Preferences::SetFloat("MusicEngine.MusicVolume", 0.75f);
    Settings().Initialize();
    EXPECT_EQ(MusicEngine::MusicVolume(), 0.75f);
    EXPECT_TRUE(MusicEngine::MusicMute());
}

TEST_F(LegacyAudio, TheRetiredSoundsOnlyLog) {
    SceneObject& object = Build(R"({"SoundHelper": {"playOnEnable": true, "soundPlayer": {
        "onPlay": [{}, {"delay": 1}], "onStop": [{"randomSound": true}, {"sounds": [{"id": 1}, {"id": 2}]}]}}})");
    // This helper has no sounds to pick from and logs nothing. The single error comes from the
    // first helper's entry without a delay; the delayed one follows after a second.
    Build(R"({"SoundHelper": {"playOnEnable": true, "soundPlayer": {"randomOnPlaySound": true}}})");
    EXPECT_THAT(log.Errors(), ElementsAre("LEGACY"));
    EXPECT_EQ(Listen(1.1f), "");
    EXPECT_THAT(log.Errors(), SizeIs(2));

    object.GetComponent<SoundHelper>()->Play();
    log.Clear();
    DestroyImmediate(object);
    engine.Run(2);
    EXPECT_THAT(log.Errors(), SizeIs(2)) << "those of the stop, and not the delayed one";
    log.Clear();
}
