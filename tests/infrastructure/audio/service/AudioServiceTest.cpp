/*
 * Tests the audio service from the caller's side: an event is authored as content, the service is
 * started, and Play returns a playback to pause, stop or dispose. What is heard is read from the
 * playing sources or a recorder, and what is left behind from the players in the scene and the
 * reference counts of the clips. In the heard text, clips that sound together stand side by side
 * and successive ones are parted by a space. Errors left in the log fail a test at its end.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "infrastructure/audio/playback/AudioEventPlayer.h"
#include "infrastructure/audio/service/AudioSettings.h"
#include "runtime/reflection/TypeOf.h"
#include "support/audio/AudioRecorder.h"
#include "support/sound/SoundStage.h"

using namespace Engine;
using namespace Infrastructure;
using namespace testing;

namespace {

struct AudioService : Test, SoundStage {
    void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    std::vector<std::string> TakeErrors() {
        // Taking the expected errors out keeps TearDown from failing and leaves the next check
        // with only what is new.
        const auto errors = log.Errors();
        log.Clear();
        return errors;
    }

    /// The clips that the service would play, run together.
    std::string Roll(AudioEventArgs args) {
        // args is a copy, and preparing it fills in the playlist. It also moves ordered selections
        // on, so repeated rolls give successive picks.
        EXPECT_EQ(service->TryPrepareArgs(args), PlayErrorCode::None);
        std::string keys;
        for (const AudioTrackEntry* track : args.playlist) keys += track->clipReference.AssetReference();
        return keys;
    }

    // Finds active players only; idle ones kept for reuse need the extra argument true.
    static int BusyPlayers() { return CountOf(Scenes::FindComponents<AudioEventPlayer>()); }

    /// Once the asset service's delayed releases are through.
    bool HoldsClips() {
        engine.Run(1);
        return Assets::ReferenceCount("A") + Assets::ReferenceCount("B") + Assets::ReferenceCount("C") > 0;
    }
};

struct QuietPlayer final : IAudioPlayer {
    void Initialize() override {}
    void Dispose() override { Log::Info("disposed"); }

    REFLECT(QuietPlayer, (IAudioPlayer))
};

}  // namespace

TEST_F(AudioService, AnEventSoundsFadesAndEnds) {
    AddClip("Long", 440, 4);
    AddEvent("Hum", {"Long"});
    Start();
    AudioRecorder speakers;
    const auto loudnessOver = [&](float seconds) {
        engine.Run(seconds);
        return speakers.Take().Loudness();
    };

    const auto playback = AudioManager::Play({.id = "Hum", .repeat = 1, .fadeIn = 1, .fadeOut = 1});
    std::vector<std::string> events;
    playback->DisposeStarted.Add([&](AudioPlayback&) { events.emplace_back("started"); });
    playback->Disposed.Add([&](AudioPlayback&) { events.emplace_back("disposed"); });
    EXPECT_TRUE(playback->IsPlaying()) << "while its clip loads";
    // Over the first 0.3 s of a one-second fade the volume averages about 0.15, which the range
    // checked below surrounds.
    const float opening = loudnessOver(0.3f);
    loudnessOver(0.8f);
    const float full = loudnessOver(0.3f);
    EXPECT_GT(full, 0.1f);
    EXPECT_THAT(opening / full, AllOf(Gt(0.05f), Lt(0.25f)));

    // With the game's clock at zero, the fade-out can only end if it runs on unscaled time.
    Time::SetTimeScale(0);
    playback->Dispose();
    // The playback counts as disposed from the call on, while its Disposed event waits for the end
    // of the fade.
    EXPECT_TRUE(playback->IsDisposed());
    loudnessOver(0.4f);
    // The window from 0.4 to 0.6 s of the one-second fade-out averages half the full loudness.
    EXPECT_NEAR(loudnessOver(0.2f) / full, 0.5f, 0.07f) << "a paused game still fades";
    EXPECT_THAT(events, ElementsAre("started"));
    loudnessOver(0.5f);
    EXPECT_THAT(events, ElementsAre("started", "disposed"));
    EXPECT_LT(loudnessOver(0.2f), 1e-4f);
}

TEST_F(AudioService, PlaysItsPassesAndGivesEverythingBack) {
    AddEvent("Chord", {"A", "B", "C"});
    AddEvent("Tune", {"A", "B", "A"}, R"("playMode": "Sequence")");
    AddEvent("Walk", {"A", "B", "C"}, R"("selection": "ByOrder")");
    Start();
    // The order of the cases matters, as Walk keeps its position between plays. Its first case
    // picks A once for both passes; the second goes on with B and picks anew for each pass.
    const struct {
        AudioEventArgs args;
        const char* heard;
    } cases[] = {
        {{.id = "Chord", .repeat = 3}, "ABC ABC ABC"},
        {{.id = "Tune", .repeat = 2}, "A B A A B A"},
        {{.id = "Walk", .repeat = 2}, "A A"},
        {{.id = "Walk", .repeat = 3, .rerollOnRepeat = true}, "B C A"},
    };
    for (const auto& c : cases) {
        // Holding only a weak pointer shows that a playback is heard to its end without an owner
        // and is gone afterwards.
        const std::weak_ptr<AudioPlayback> dropped = AudioManager::Play(c.args);
        EXPECT_EQ(Listen(4), c.heard);
        EXPECT_TRUE(dropped.expired()) << c.heard;
        EXPECT_FALSE(HoldsClips()) << c.heard;
    }
    // One player and three sources served all four cases. They are reused, and Chord needed the
    // most sources, three at once.
    EXPECT_THAT(Scenes::FindComponents<AudioEventPlayer>(true),
                ElementsAre(Property(&Component::Name, "AudioEventPlayer #1")));
    EXPECT_THAT(Scenes::FindComponents<AudioSource>(true), SizeIs(3));
}

TEST_F(AudioService, PausesWhileLoadingAndWhilePlaying) {
    AddEvent("Chord", {"A", "B"});
    Start();
    const auto playback = AudioManager::Play("Chord");
    playback->Pause();
    EXPECT_EQ(Listen(1), "");

    playback->Play();
    engine.Run(0.3f);
    playback->Pause();
    EXPECT_EQ(Listen(1), "");
    playback->Play();
    ASSERT_EQ(Playing(), "AB");
    // The position is where the pause left it; the second of silence does not count.
    EXPECT_NEAR(PlayingSources()[1]->Time(), 0.3f, 0.04f);
}

TEST_F(AudioService, StoppingEndsOnlyThePass) {
    AddEvent("Beep", {"A"});
    Start();
    const auto once = AudioManager::Play("Beep");
    const auto endless = AudioManager::Play(AudioEventArgs::Of("Beep", /*loop=*/true));
    engine.Run(0.2f);
    once->Stop();
    endless->Stop();
    EXPECT_EQ(Playing(), "");
    // Stopping silences the pass at once, but the next frame decides what follows: the single play
    // has no pass left and is disposed, while the loop goes on.
    engine.Step();
    EXPECT_TRUE(once->IsDisposed());
    EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(AudioService, OneThatIsFadingAwayStartsNothingMore) {
    AddEvent("Beep", {"A"});
    AddEvent("Tune", {"A", "B"}, R"("playMode": "Sequence")");
    Start();
    const struct {
        const char* id;
        float releasedAfter;
        const char* heard;
    } cases[] = {{"Beep", 0, ""}, {"Beep", 0.3f, "A"}, {"Tune", 0.3f, "A"}};
    for (const auto& c : cases) {
        // Without a repeat count the event would go on endlessly, so a lone A shows that no
        // further pass or track began during the fade.
        const auto playback = AudioManager::Play({.id = c.id, .fadeOut = 1});
        int disposals = 0;
        // Disposing again from within the handler must not raise the event a second time.
        playback->Disposed.Add([&](AudioPlayback& self) { ++disposals, self.Dispose(); });
        if (c.releasedAfter > 0) engine.Run(c.releasedAfter);
        playback->Dispose();
        EXPECT_EQ(Listen(2), c.heard) << c.id;
        EXPECT_EQ(disposals, 1) << c.id;
        EXPECT_EQ(BusyPlayers(), 0) << c.id;
        EXPECT_FALSE(HoldsClips()) << c.id;
    }
}

TEST_F(AudioService, WaitsForEveryClipAndForgetsTheLoadsOfAnEarlierEvent) {
    AddEvent("First", {"A"});
    AddEvent("Chord", {"B", "C"});
    AddEvent("Keeper", {"B"});
    Start();
    // The paused loop makes no sound but keeps B loaded, so Chord finds one of its clips at once.
    AudioManager::Play(AudioEventArgs::Of("Keeper", /*loop=*/true))->Pause();
    engine.Run(0.1f);

    engine.HoldLoads();
    AudioManager::Play("First")->Dispose();
    const auto chord = AudioManager::Play("Chord");
    // A belongs to the event that was given up. Its arrival must not be taken for one of the two
    // clips that Chord waits for.
    engine.FinishLoad("A");
    EXPECT_EQ(Listen(0.2f), "") << "B is there at once, but C is not";
    engine.FinishLoad("C");
    EXPECT_EQ(Listen(1), "BC");
    EXPECT_TRUE(chord->IsDisposed());
}

TEST_F(AudioService, ATrackThatCannotBePlayedEndsAnEndlessEvent) {
    AddEvent("Beep", {"A"});
    Start();
    engine.HoldLoads();
    // Even an endless event has to end when its only track fails to load, instead of trying again
    // for ever.
    const auto playback = AudioManager::Play(AudioEventArgs::Of("Beep", /*loop=*/true));
    engine.FailLoad("A", "Gone.");
    engine.StepFrames(3);
    EXPECT_TRUE(playback->IsDisposed());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("[Audio] Can't load clip [ A ]")));

    const AudioTrackEntry empty;
    EXPECT_THROW(AudioManager::Play({.id = "Made", .playlist = {&empty}}), Exception);
    engine.StepFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("[Audio] Reference and clip can't be null same time!"));
    EXPECT_EQ(BusyPlayers(), 0);
}

TEST_F(AudioService, RepeatsATrackMadeInCodeBackwardsAndFollowsTheTimeScale) {
    Start();
    const AudioClip clip = MakeTone(440, 0.2f);
    // The track holds the clip by pointer and the arguments hold the entry likewise, so both
    // locals have to outlive the playback.
    const AudioEventEntry entry = [&] {
        AudioEventEntry made;
        made.tracks = {{.volume = 0.5f, .pitch = -1, .clip = &clip}};
        made.timeScaledPitch = true;
        return made;
    }();
    const auto playback = AudioManager::Play({.id = "Made", .entry = &entry, .volume = 0.5f, .pitch = 2});
    // A clip given directly needs no load, so its source plays before a single frame has run.
    ASSERT_THAT(PlayingSources(), SizeIs(1));
    const AudioSource& source = *PlayingSources()[0];
    // Playing backwards has to begin at the last sample. Volumes and pitches multiply: 0.5 * 0.5 =
    // 0.25 and -1 * 2 = -2.
    EXPECT_EQ(source.TimeSamples(), clip.SampleCount() - 1);
    EXPECT_EQ(source.Volume(), 0.25f);
    EXPECT_EQ(source.Pitch(), -2);

    Time::SetTimeScale(0.5f);
    engine.Run(1);
    EXPECT_TRUE(engine.RunUntil([&] { return source.IsPlaying() && source.Pitch() == -0.5f; }, 5));
    playback->Dispose();
}

TEST_F(AudioService, PicksTracksInOrderPerEventOrPerEmitter) {
    AddEvent("Shared", {"A", "B", "C"}, R"("selection": "ByOrder", "selectionRange": 2)");
    AddEvent("Local", {"A", "B", "C"}, R"("selection": "ByLocalOrder")");
    AddEvent("Short", {"A", "B"}, R"("selection": "ByLocalOrder")");
    Start();
    Transform& other = SceneObject::Create().GetTransform();

    // Two picks per roll from three tracks give A and B, then C and around to A. The order is
    // shared, so the other emitter goes on where this one stopped.
    EXPECT_EQ(Roll({.id = "Shared", .transform = ears}), "AB");
    EXPECT_EQ(Roll({.id = "Shared", .transform = other}), "CA");

    std::string picks;
    for (const Handle<Transform> emitter : {ears, Handle(&other), ears, Handle(&other)})
        picks += Roll({.id = "Local", .transform = emitter});
    // Here each emitter has its own place, so both get A and then both get B.
    EXPECT_EQ(picks, "AABB");
    EXPECT_EQ(Roll({.id = "Short", .transform = ears}), "A") << "the longer event left the place 2";

    EXPECT_EQ(Roll({.id = "Local", .position = Vec3(0.f)}), "A");
    // Without a transform the position identifies the emitter. Zero and minus zero are equal
    // although their bits differ, so this is the second pick of the same emitter.
    EXPECT_EQ(Roll({.id = "Local", .position = Vec3(-0.f)}), "B");
}

TEST_F(AudioService, PicksAtRandomByWeightAndShufflesSequences) {
    // A range of 5 over three tracks yields each track once, not repeats to fill it up.
    AddEvent("Any", {"A", "B", "C"}, R"("selection": "Random", "selectionRange": 5)");
    AddEvent("Mixed", {"A", "B", "C"}, R"("playMode": "Sequence", "sequenceType": "Shuffle")");
    AddAsset(R"({"$type": "AudioEventAsset", "entry": {"id": "Weighted", "value": {"selection": "Random",
        "selectionRange": 2, "tracks": [{"clipReference": "A", "weight": 0}, {"clipReference": "B"},
        {"clipReference": "C", "weight": 0}]}}})");
    Start();
    for (const char* id : {"Any", "Mixed"}) {
        std::set<std::string> orders;
        // Three tracks have six orders. If they are equally likely, a hundred rolls miss one of
        // them less than once in a million runs. The set sorts them for the comparison.
        for (int i = 0; i < 100; ++i) orders.insert(Roll({.id = id}));
        EXPECT_THAT(orders, ElementsAre("ABC", "ACB", "BAC", "BCA", "CAB", "CBA")) << id;
    }
    // The range asks for two tracks, but a weight of 0 keeps a track from being picked, so B comes
    // alone.
    EXPECT_EQ(Roll({.id = "Weighted"}), "B");
}

TEST_F(AudioService, SaysWhyAnEventCannotBePlayed) {
    AddEvent("Nothing", {"A", "B"}, R"("selection": "Random", "selectionRange": 0)");
    AddEvent("Astray", {"A"}, R"("mixer": "Voices")");
    AddEvent("Unlisted", {"A"}, R"("mixer": "Nowhere")");
    // This entry exists but names no group, which is reported by a code in the log. An id without
    // any entry, such as Nowhere, makes Play throw instead.
    AddAsset(R"({"$type": "AudioMixerGroupAsset", "entry": {"id": "Voices"}})");
    Start();
    for (const auto& [id, code] :
         {std::pair("Unknown", "NotEventEntry"), {"Nothing", "EmptyPlaylist"}, {"Astray", "NotFoundMixerGroup"}}) {
        EXPECT_FALSE(AudioManager::Play(id));
        EXPECT_THAT(TakeErrors(), Contains(std::string("[Audio] Error on prepare audio event args by id [ ") + id +
                                           " ] (code: " + code + ")"));
    }
    EXPECT_EQ(AudioManager::GetVolume("Voices"), 0);
    EXPECT_THROW(AudioManager::Play(""), ArgumentException);
    EXPECT_THROW(AudioManager::Play("Unlisted"), Exception);
}

TEST_F(AudioService, PlacesSpatialSoundsAndSkipsOneShotsOutOfEarshot) {
    AddEvent("Step", {"A"}, R"("isSpatial": true, "priority": 200, "stereoPan": 0.5)");
    Start();
    // A one-shot out of earshot is dropped without an error, and Play returns nothing.
    EXPECT_FALSE(AudioManager::Play({.id = "Step", .position = Vec3(100, 0, 0), .repeat = 1}));

    const auto sourceOf = [&](AudioEventArgs args) {
        RestartService();
        AudioManager::Play(std::move(args));
        engine.StepFrames(3);
        const AudioSource& source = *At(PlayingSources(), 0);
        return std::tuple(source.priority, source.stereoPan, source.spatialBlend, source.GetTransform().Position().x);
    };
    // An endless event is placed even this far away, unlike a one-shot. The priority of the call
    // overrides the event's 200.
    EXPECT_THAT(sourceOf({.id = "Step", .position = Vec3(600, 0, 0), .priority = 7}), FieldsAre(7, 0.5f, 1, 600));
    // Played flat, the one-shot is not dropped for its distance, and the event's priority and pan
    // are not applied.
    EXPECT_THAT(sourceOf({.id = "Step", .isSpatial = false, .position = Vec3(600, 0, 0), .repeat = 1}),
                FieldsAre(0, 0, 0, 600));
    EXPECT_THAT(log.Messages(LogLevel::Warning), IsEmpty());
    // With no place to sound from, a spatial event is played flat and a warning is logged.
    EXPECT_THAT(sourceOf({.id = "Step", .repeat = 1}), FieldsAre(0, 0, 0, 0));
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(HasSubstr("without position or transform")));

    Transform& walker = SceneObject::Create().GetTransform();
    EXPECT_THAT(sourceOf({.id = "Step", .transform = walker, .repeat = 1}), FieldsAre(200, 0.5f, 1, 0));
    walker.SetPosition({5, 0, 0});
    engine.Step();
    // The sound outlives its emitter and stays where it last followed it, so the step before this
    // is needed to carry it to 5.
    DestroyImmediate(walker.GetSceneObject());
    engine.Step();
    EXPECT_EQ(At(PlayingSources(), 0)->GetTransform().Position().x, 5);

    // Without an enabled listener no place is within earshot. Once another listener stands at 600,
    // a one-shot there is played.
    ears->GetComponent<AudioListener>()->SetEnabled(false);
    EXPECT_FALSE(AudioManager::Play({.id = "Step", .position = Vec3(0), .repeat = 1}));
    SceneObject::Create().AddComponent<AudioListener>().GetTransform().SetPosition({600, 0, 0});
    EXPECT_TRUE(AudioManager::Play({.id = "Step", .position = Vec3(600, 0, 0), .repeat = 1}));
}

TEST_F(AudioService, ClampsAndStoresVolumesAndGivesThemBackToEveryGroupAtStartUp) {
    Start();
    const AudioMixer& mixer = *Resources::Load<AudioMixer>("audio/Master");
    const struct {
        // Decibels are 20 * log10 of the stored volume, so 0.5 gives about -6.02. The volume is
        // held at 0.0001 or above, which gives -80, because the logarithm of 0 is not finite. NaN
        // has to end up there too, although every ordering comparison with it is false.
        float given, stored, decibels;
    } cases[] = {{0, 0.0001f, -80}, {NAN, 0.0001f, -80}, {2, 1, 0}, {0.5f, 0.5f, -6.0206f}};
    for (const auto& c : cases) {
        AudioManager::SetVolume("Master", c.given);
        EXPECT_EQ(Preferences::GetFloat("Mixer/Master/Volume"), c.stored);
        EXPECT_NEAR(*mixer.GetFloat("Volume_Master"), c.decibels, 1e-3f);
        EXPECT_NEAR(AudioManager::GetVolume("Master"), c.stored, 1e-6f);
    }

    // The last case stored 0.5. The mixer is moved away from it by hand, so only the restart can
    // bring back -6.02.
    mixer.SetFloat("Volume_Master", 0);
    RestartService();
    EXPECT_NEAR(*mixer.GetFloat("Volume_Master"), -6.0206f, 1e-3f);
    EXPECT_FALSE(Preferences::HasKey("Mixer/Music/Volume"));
    // A group without a stored volume counts as 1, and asking for it writes that value.
    EXPECT_EQ(AudioManager::GetVolume("Music"), 1);
    EXPECT_EQ(Preferences::GetFloat("Mixer/Music/Volume"), 1);
}

TEST_F(AudioService, ShutsDownWithSoundsPlayingAndDisposesThePlayersThatItAllowed) {
    TypeModule("Audio").Add<QuietPlayer>("Tests");
    AddEvent("Beep", {"A"});
    Start();
    const AudioSettings settings{.disableAudioPlayers = {"Tests.QuietPlayer"}};
    // The settings refuse the player by its full type name. A throwaway service is enough for this
    // check; the running one accepts the same type.
    EXPECT_FALSE(AudioManagement(settings, nullptr, nullptr, nullptr).TryRegisterAudioPlayer(TypeOf<QuietPlayer>()));
    EXPECT_TRUE(AudioManager::TryRegisterAudioPlayer(TypeOf<QuietPlayer>()));

    const auto playing = AudioManager::Play(AudioEventArgs::Of("Beep", /*loop=*/true));
    // At shutdown one event is looping and another was disposed with a fade still to run; both
    // have to return their clips.
    AudioManager::Play({.id = "Beep", .fadeOut = 1})->Dispose();
    engine.Run(0.2f);
    AudioManager::Terminate();
    EXPECT_TRUE(playing->IsDisposed());
    playing->Dispose();
    EXPECT_EQ(Listen(1), "");
    EXPECT_FALSE(HoldsClips());
    EXPECT_FALSE(Scenes::Find("Audio"));
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("disposed"));
}

TEST_F(AudioService, TwoHundredHitsInOneFrameStayWellBelowClipping) {
    Start({"audio/database/Battle"});
    AudioRecorder speakers;
    const auto record = [&](int count) {
        for (int i = 0; i < count; ++i)
            AudioManager::Play({.id = "Battle/Hit", .position = Vec3(0, 0, 30), .repeat = 1});
        engine.Run(0.5f);
        return speakers.Take();
    };
    const Recording one = record(1);
    // The single hit had half a second to end, so it does not reach into this recording. Simply
    // added, 200 hits with a peak above 0.03 could exceed 200 * 0.03 = 6, yet the mix must stay
    // below 0.5.
    const Recording horde = record(200);
    EXPECT_GT(one.Peak(), 0.03f);
    EXPECT_THAT(horde.Peak(), AllOf(Gt(one.Peak()), Lt(0.5f)));
    EXPECT_LT(horde.SoundingSeconds(), 0.15f);
    EXPECT_EQ(BusyPlayers(), 0);
}

TEST_F(AudioService, TheGamesClipsStartAndEndInSilenceAndLeaveHeadroom) {
    Start({"audio/database/Battle", "audio/database/Interface", "audio/database/Music"});
    for (const auto& event : ContentManager::GetAll<AudioEventEntry>()) {
        for (const AudioTrackEntry& track : event.Value().tracks) {
            const std::string& key = track.clipReference.AssetReference();
            const AudioClip::Samples& samples = *Content::Load<AudioClip>(key).GetSamples();
            // A jump between silence and a high first or last sample would be heard as a click.
            EXPECT_LT(std::abs(samples.front()), 100) << key;
            EXPECT_LT(std::abs(samples.back()), 100) << key;
            // Looks at the highest positive sample: loud enough to be heard, yet with room left
            // for mixing.
            EXPECT_THAT(*std::ranges::max_element(samples), AllOf(Gt(8'000), Lt(30'000))) << key;
        }
    }
}
