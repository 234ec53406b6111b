/*
 * Plays generated tones through AudioSource and judges the result by what a recorder heard:
 * loudness, peak, and the share of the sound at a frequency. Tests on Audio need the recorder,
 * while those on Playback run with and without it and so look at the state of the source alone.
 * Time passes only through the harness, so the expected positions and lengths can be worked out
 * from the durations passed to Run.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "support/audio/AudioRecorder.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

// The fixtures are found from the content root, so that root has to lie beside the tests folder.
Path FixtureFolder() {
    return Content::Root() / "../tests/engine/audio";
}

class Audio : public testing::Test {
protected:
    Audio() { RegisterAudioTypes(); }

    // The source gets the address of the clip, so a caller's clip has to live as long as it may
    // sound.
    static AudioSource& Play(const AudioClip& clip) {
        AudioSource& source = SceneObject::Create().AddComponent<AudioSource>();
        source.SetClip(&clip);
        source.Play();
        return source;
    }

    /// Lets a change settle first.
    Recording Listen(float seconds = 0.1f) {
        // The first Take throws away what was heard up to now. With its default length a call
        // moves time on by 0.15 s, which counts against the length of short clips.
        engine.Run(0.05f);
        recorder->Take();
        engine.Run(seconds);
        return recorder->Take();
    }

    // Declared before the engine, so the clips are destroyed after it and outlive the sources. The
    // recorder comes last and goes first. The hum lasts 10 s so that it does not end during a
    // test, while the beep is meant to run out.
    const AudioClip beep = MakeTone(500, 0.5f);
    const AudioClip hum = MakeTone(200, 10);
    EngineHarness engine;
    std::optional<AudioRecorder> recorder{std::in_place};
};

/// The parameter says whether there is a sound device.
class Playback : public Audio, public testing::WithParamInterface<bool> {
protected:
    // The base has already made the recorder, so it is dropped here. Tests on this fixture must
    // not use recorder or Listen.
    Playback() {
        if (!GetParam()) recorder.reset();
    }
};

}  // namespace

TEST_F(Audio, GroupVolumesMultiplyAndReachASoundingVoice) {
    engine.WriteContent("TestMixer.json",
                        R"({"$type": "AudioMixer", "master": {"name": "Master", "exposedVolume": "All",
        "groups": [{"name": "BigHits"}, {"name": "Hits", "exposedVolume": "Hits"}]}})");
    const auto& mixer = Content::Load<AudioMixer>("TestMixer");
    // BigHits contains the name but must not match.
    ASSERT_EQ(mixer.FindMatchingGroups("Hits").size(), 1u);
    AudioSource& source = Play(hum);
    // The group is set after Play, since the change has to reach a voice that is already sounding.
    source.SetOutputGroup(mixer.FindMatchingGroups("Master/Hits").at(0));
    const float full = Listen().Loudness();
    ASSERT_GT(full, 0.05f);

    EXPECT_TRUE(mixer.SetFloat("All", -6.0206f) && mixer.SetFloat("Hits", -20));
    source.SetVolume(0.5f);
    // -6.0206 dB is a factor of 0.5 and -20 dB one of 0.1; with the source at 0.5 that gives 0.5 *
    // 0.1 * 0.5 = 0.025.
    EXPECT_NEAR(Listen().Loudness() / full, 0.025f, 1e-3f);

    // The value is held at -80 dB, a factor of 0.0001. With the group and the source still at 0.1
    // and 0.5 that leaves 0.000005 of the signal.
    mixer.SetFloat("All", -200);
    EXPECT_EQ(mixer.GetFloat("All"), -80);
    EXPECT_LT(Listen().Peak(), 1e-5f);
    EXPECT_FALSE(mixer.SetFloat("Music", 0) || mixer.GetFloat(""));
}

TEST_F(Audio, PitchChangesLengthAndFrequency) {
    for (const float pitch : {1.f, 2.f, 0.5f, -2.f}) {
        AudioSource& source = Play(beep);
        source.SetPitch(pitch);
        // Starts again with the new pitch. For -2 the clip must still sound for 0.25 s, so playing
        // has to begin at its end.
        source.Play();
        // Longer than the slowest case, where pitch 0.5 stretches the beep to 1 s.
        engine.Run(1.2f);
        const Recording heard = recorder->Take();
        const float length = 0.5f / std::abs(pitch);
        EXPECT_NEAR(heard.SoundingSeconds(), length, 0.01f) << pitch;
        // The share is taken over the whole recording including the silence, so at pitch 2 it is
        // 0.25 / 1.2, about 0.21.
        EXPECT_NEAR(heard.ShareAt(500 * std::abs(pitch)), length / 1.2f, 0.02f) << pitch;
    }
}

TEST_F(Audio, ANegativePitchPlaysTheEndFirst) {
    AudioClip::Samples samples = *hum.GetSamples();
    samples.insert(samples.end(), beep.GetSamples()->begin(), beep.GetSamples()->end());
    const AudioClip humThenBeep(samples, 1, hum.SampleRate());
    AudioSource& source = Play(humThenBeep);
    source.SetPitch(-1);
    // Play began at sample 0, so the position is moved to the last valid index. Going backwards,
    // the beep fills the first 0.5 s and the hum follows.
    source.SetTimeSamples(humThenBeep.SampleCount() - 1);
    EXPECT_GT(Listen().ShareAt(500), 0.99f);
    engine.Run(0.5f);
    EXPECT_GT(Listen().ShareAt(200), 0.99f);
    // The clip is local and is destroyed before the engine, so the source has to let go of it
    // here.
    source.Stop();
}

TEST_F(Audio, DistanceAttenuatesByTheRolloff) {
    SceneObject::Create().AddComponent<AudioListener>().GetTransform().SetPosition({0, 0, 100});
    AudioSource& source = Play(hum);
    // Taken before the rolloff is set up, as the level that the gains below are measured against.
    const float full = Listen().Loudness();
    source.minDistance = 10;
    source.maxDistance = 50;
    source.customRolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);

    using enum AudioRolloffMode;
    // Logarithmic gives minDistance / distance: 10 / 40 = 0.25, held at 1 below 10 and at 10 / 50
    // = 0.2 beyond 50. Linear falls from 10 to 50, so 30 gives 0.5 and 60 gives 0. A blend of 0.25
    // keeps 0.75 of the unattenuated sound. The custom curve is read at distance / maxDistance: 10
    // / 50 = 0.2, which gives 0.8.
    const struct {
        AudioRolloffMode mode;
        float distance, blend, gain;
    } cases[] = {{Logarithmic, 5, 1, 1}, {Logarithmic, 40, 1, 0.25f}, {Logarithmic, 90, 1, 0.2f}, {Linear, 30, 1, 0.5f},
                 {Linear, 60, 1, 0},     {Linear, 60, 0.25f, 0.75f},  {Custom, 10, 1, 0.8f}};
    for (const auto& c : cases) {
        source.rolloffMode = c.mode;
        source.spatialBlend = c.blend;
        // Distances count from the listener at z = 100, not from the origin.
        source.GetTransform().SetPosition({0, 0, 100 + c.distance});
        EXPECT_NEAR(Listen().Loudness() / full, c.gain, 0.01f) << EnumName(c.mode) << " " << c.distance;
    }
}

TEST_F(Audio, ASoundComesFromItsSideOfTheListener) {
    Transform& ears = SceneObject::Create().AddComponent<AudioListener>().GetTransform();
    AudioSource& source = Play(hum);
    source.spatialBlend = 1;
    source.GetTransform().SetPosition({1, 0, 0});
    const auto rightOverLeft = [this] {
        const Recording heard = Listen();
        return std::ranges::max(heard.right) / std::ranges::max(heard.left);
    };
    EXPECT_GT(rightOverLeft(), 3);
    // Half a turn about the vertical axis puts the same source on the left while it is sounding.
    ears.SetEulerAngles({0, 180, 0});
    EXPECT_LT(rightOverLeft(), 1 / 3.f);
}

TEST_F(Audio, TwoHundredHitsInOneFrameStayACleanTone) {
    // Ten clips with twenty hits each, so a limit per clip alone would not be enough. The list is
    // filled before the first Play because a growing vector moves its elements.
    std::vector<AudioClip> kinds;
    for (int i = 0; i < 10; ++i) kinds.push_back(MakeTone(500, 0.5f, 0.9f));
    for (int i = 0; i < 200; ++i) Play(kinds[i % 10]);

    // Checks the onset by itself, since Listen would throw it away.
    engine.Run(0.05f);
    EXPECT_LE(recorder->Take().Peak(), 1.001f);
    const Recording heard = Listen(0.2f);
    EXPECT_GT(heard.Peak(), 0.5f);
    EXPECT_LE(heard.Peak(), 1.001f);
    // Cut off at full scale, the sum would be a square wave, with 0.81.
    EXPECT_GT(heard.ShareAt(500), 0.99f);
    // Lets the clips run out before the local list is destroyed.
    engine.Run(0.5f);
}

TEST_F(Audio, AnImportantSoundTakesAVoiceAndTheOtherComesBack) {
    std::vector<AudioClip> crowd;
    for (int i = 0; i < 32; ++i) crowd.push_back(MakeTone(1000, 0.5f, 0.01f));
    Play(hum).priority = 200;
    EXPECT_GT(Listen().ShareAt(200), 0.99f);

    // A lower number is more important, so these 32 sounds push out the hum with its 200.
    for (const AudioClip& clip : crowd) Play(clip).priority = 0;
    EXPECT_GT(Listen().ShareAt(1000), 0.99f);
    // By now the crowd has run for more than its 0.5 s, and the hum must be heard again without a
    // new Play.
    engine.Run(0.5f);
    EXPECT_GT(Listen().ShareAt(200), 0.99f);
}

TEST_F(Audio, ClipsLoadFromWavAndOggAndBrokenOnesAreRefused) {
    Content::Mount(FixtureFolder());
    for (const char* key : {"Beep", "PackedBeep"}) {
        const auto& clip = Content::Load<AudioClip>(key);
        EXPECT_EQ(std::tuple(clip.SampleCount(), clip.ChannelCount(), clip.Length()), std::tuple(800, 2, 0.1f)) << key;
        // The samples of both channels alternate, so 2 * 404 is the first channel at sample 404.
        // The wide tolerance leaves room for the lossy Ogg file.
        EXPECT_NEAR(clip.GetSamples()->at(2 * 404), 8000, 800) << key;
    }

    const Bytes wav = File::ReadAllBytes(FixtureFolder() / "Beep.wav");
    // Cuts the file at different depths, from nothing at all to inside the samples: 800 samples in
    // 2 channels need far more than 100 bytes.
    for (const size_t length : {0, 11, 30, 44, 100}) {
        EXPECT_THROW((void)AudioClip::FromWav(std::span(wav).first(length)), FormatException) << length;
    }
    EXPECT_THROW((void)AudioClip::FromOgg(wav), FormatException);
}

TEST_P(Playback, PlaysThroughADelayAndEndsInRealTime) {
    // Stops game time, so the delay and the playing must follow real time.
    Time::SetTimeScale(0);
    AudioSource& source = Play(beep);
    source.PlayDelayed(0.3f);
    engine.Run(0.25f);
    // Still within the delay, a source counts as playing but stays at 0.
    EXPECT_EQ(std::pair(source.IsPlaying(), source.Time()), std::pair(true, 0.f));
    engine.Run(0.5f);
    // 0.75 s have passed, less the delay of 0.3 s, so about 0.45 s of the clip are done. After the
    // next 0.15 s it would be 0.6 s, past the end at 0.5 s, and the position returns to 0.
    EXPECT_NEAR(source.Time(), 0.43f, 0.04f);
    engine.Run(0.15f);
    EXPECT_EQ(std::pair(source.IsPlaying(), source.Time()), std::pair(false, 0.f));
}

TEST_P(Playback, PauseAndZeroPitchHoldItsPlaceAndDeactivationStopsIt) {
    AudioSource& source = Play(hum);
    engine.Run(0.2f);
    source.Pause();
    engine.Run(1);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    engine.Run(0.2f);
    source.SetPitch(0);
    engine.Run(1);
    EXPECT_TRUE(source.IsPlaying());
    // Only the two runs of 0.2 s count. The second spent paused and the second at pitch 0 add
    // nothing, though at pitch 0 the source still reports that it is playing.
    EXPECT_NEAR(source.Time(), 0.4f, 0.04f);

    source.GetSceneObject().SetActive(false);
    // Play on an inactive object must have no effect.
    source.Play();
    EXPECT_EQ(std::pair(source.IsPlaying(), source.Time()), std::pair(false, 0.f));
}

TEST_P(Playback, ALoopThatIsClearedEndsWithTheClip) {
    AudioSource& source = Play(beep);
    source.loop = true;
    // 1.2 s is two full rounds and 0.2 s of the third. Clearing the loop lets that round finish:
    // at 0.45 s it still plays, at 0.55 s it has ended.
    engine.Run(1.2f);
    source.loop = false;
    engine.Run(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(Playback, AFadeWaitsToBePlayedAndDiesWithItsSource) {
    AudioSource& source = Play(hum);
    const Tween fade = source.FadeVolume(0, 1);
    engine.Run(0.5f);
    fade.Play();
    engine.Run(0.5f);
    // Halfway through a fade of 1 s to zero. Had it started when it was created, the volume would
    // be 0 by now.
    EXPECT_NEAR(source.Volume(), 0.5f, 0.01f);
    Destroy(source);
    engine.StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Playback, testing::Bool());
