/*
 * Checks how asset loads are shared, counted, cancelled and given back. Loads go in through
 * AssetLoader, the entry extensions, a preloader or a component reference, and stay pending until
 * a test finishes or fails them by key, which lets it choose the exact moment of a release or
 * cancellation. Two counts are watched: Usages on the system tells the users of a key, and
 * ReferenceCount tells what the engine still holds. Entry releases are delayed by default, so a
 * frame has to pass before their counts drop.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Time.h"
#include "infrastructure/assets/AssetReferenceEntryExt.h"
#include "infrastructure/assets/AssetsPreloader.h"
#include "infrastructure/assets/ComponentReference.h"
#include "runtime/core/Random.h"
#include "runtime/reflection/TypeOf.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using Assets::ReferenceCount;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Ext = AssetReferenceEntryExt;

struct Lamp final : Component {
    REFLECT(Lamp, (Component))
};

struct Shelf final : Asset {
    std::vector<AssetReferenceEntry<TextAsset>> notes;

    REFLECT(Shelf, (Asset), notes)
};

class AssetManagementTest : public testing::Test {
protected:
    AssetManagementTest() {
        RegisterAssetsTypes();
        // The short keys used here must not meet the game's own.
        Content::SetRoot(emptyRoot.GetPath());
        TypeModule("Game").Add<Lamp, Shelf>("Props");
        for (const std::string name : {"A", "B", "C"}) engine.WriteContent("notes/" + name + ".txt", name);
        engine.WriteContent("resources/Motto.txt", "Onward");
        engine.WriteContent("props/Lit.template.json", R"({"Lamp": {}, "position": [1, 0, 0]})");
        engine.WriteContent("props/Bare.template.json", "{}");
        AssetLoader::Initialize(system);
        // Loads started from here on wait for the test, so this comes after the set-up.
        engine.HoldLoads();
    }

    static Task<const TextAsset*> Load(const std::string& key, CancellationToken token = {}) {
        return AssetLoader::LoadAssetAsync<TextAsset>(key, token);
    }

    template <class T>
    T Finish(const Task<T>& load, std::string_view key) {
        // The result is read right after the load is let through, so a load that fails throws
        // here.
        engine.FinishLoad(key);
        return load.Result();
    }

    void ExpectNothingLoaded() {
        // The step lets releases run out that wait for the short default delay.
        engine.Step();
        for (const auto& entry : notes) EXPECT_EQ(ReferenceCount(entry.AssetReference()), 0) << entry.AssetReference();
    }

    using Note = AssetReferenceEntry<TextAsset>;

    LogCapture log;
    TempDirectory emptyRoot;
    EngineHarness engine;
    const std::shared_ptr<AssetManagementSystem> system = std::make_shared<AssetManagementSystem>();
    const std::vector<Note> notes{Note("A"), Note("B"), Note("C")};
    // A is listed twice, by the same address, to cover duplicates. The pointers go into notes,
    // which therefore has to be declared first.
    const std::vector<const IAssetReferenceEntry*> listed{&notes[0], &notes[1], &notes[2], &notes[0]};
    CancellationTokenSource source;
};

TEST_F(AssetManagementTest, UsersShareOneLoadUntilTheLastHasLeft) {
    const auto first = Load("A", source.Token());
    const auto second = Load("A");
    const auto third = Load("A");
    EXPECT_THAT(engine.HeldLoads(), ElementsAre("A"));

    // Only the first user leaves; the load goes on for the other two.
    source.Cancel();
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(Finish(second, "A")->text, "A");
    EXPECT_EQ(third.Result(), second.Result());

    AssetLoader::Release("A");
    EXPECT_EQ(ReferenceCount("A"), 1);
    AssetLoader::Release("A");
    // Two users were left, so this release is one too many and must change nothing. The load after
    // it is a new one and waits again.
    AssetLoader::Release("A");
    EXPECT_EQ(ReferenceCount("A"), 0);
    EXPECT_FALSE(Load("A").IsCompleted());
}

TEST_F(AssetManagementTest, AFailedLoadKeepsItsUsageAndCanBeTriedAgainOnceReleased) {
    const auto failed = Load("A");
    engine.FailLoad("A");
    // The failure is kept for the key: a later user gets the same error and counts as a user too.
    // Hence two releases are needed before a load is tried again.
    EXPECT_EQ(Load("A").Error(), failed.Error());
    AssetLoader::Release("A");
    AssetLoader::Release("A");
    EXPECT_EQ(Finish(Load("A"), "A")->text, "A");

    EXPECT_THROW(AssetLoader::LoadAssetAsync<Template>("A").Result(), InvalidCastException);
    // The caller who asked for the wrong type counts beside the one who got the text, so both owe
    // a release.
    EXPECT_EQ(system->Usages("A"), 2);
    EXPECT_THROW(Finish(Load("Nothing"), "Nothing"), ContentException);
}

// The task is taken by value so that it lives in the coroutine's frame across the wait. When
// ReleaseAll cancels it, the coroutine goes on within that call and loads the same key again.
Task<const TextAsset*> LoadAgainWhenCancelled(Task<const TextAsset*> load) {
    co_await SuppressCancellation(load);
    co_return co_await AssetLoader::LoadAssetAsync<TextAsset>("A");
}

TEST_F(AssetManagementTest, ReleaseAllCancelsWaitersWithoutHarmingTheirNextLoad) {
    const auto retrying = LoadAgainWhenCancelled(Load("A"));
    const auto joiner = Load("A");
    system->ReleaseAll();
    EXPECT_EQ(joiner.Status(), TaskStatus::Cancelled);
    // This one usage is the retry's, registered while ReleaseAll was still at work. Clearing the
    // users after the cancellations would wipe it out.
    EXPECT_EQ(system->Usages("A"), 1);

    engine.FinishLoad("A");
    EXPECT_EQ(Finish(retrying, "A")->text, "A");
    EXPECT_EQ(ReferenceCount("A"), 1);
}

TEST_F(AssetManagementTest, ReleasesWaitTheirDelayInScaledTime) {
    const Note lingering("A", 2000);
    const struct {
        Action release;
        // Steps until the asset is gone. One step is 0.2 s at half speed, or 100 ms, so 500 ms
        // take 5 steps. An entry waits for the longer of its own delay and the given one: 2000
        // against 500 gives 20 steps, 2000 against 3000 gives 30, and nullopt leaves its own.
        int frames;
    } cases[] = {
        {[&] { AssetLoader::Release("A"); }, 0},      {[&] { Ext::Release(notes[0], std::nullopt); }, 0},
        {[&] { Ext::Release(notes[0]); }, 1},         {[&] { AssetLoader::Release("A", 500); }, 5},
        {[&] { Ext::Release(lingering, 500); }, 20},  {[&] { Ext::Release(lingering, std::nullopt); }, 20},
        {[&] { Ext::Release(lingering, 3000); }, 30},
    };
    Time::SetTimeScale(0.5f);
    for (const auto& c : cases) {
        Finish(Load("A"), "A");
        c.release();
        int frames = 0;
        // The limit turns an asset that is never released into a failed check instead of an
        // endless loop.
        for (; ReferenceCount("A") > 0 && frames < 99; ++frames) engine.Step(0.2f);
        EXPECT_EQ(frames, c.frames) << &c - cases;
    }
}

TEST_F(AssetManagementTest, AReleaseThatWaitsLeavesANewerLoadAlone) {
    Finish(Load("A"), "A");
    Ext::Release(notes[0]);
    AssetLoader::Release("A", 500);
    // Both releases are still waiting when everything is dropped. The ten steps below carry the
    // clock past their delays, and neither may take the usage of the load made since.
    system->ReleaseAll();
    Finish(Load("A"), "A");
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.2f);
    EXPECT_EQ(system->Usages("A"), 1);
    EXPECT_EQ(ReferenceCount("A"), 1);

    Ext::Release(notes[0]);
    engine.Step();
    EXPECT_EQ(ReferenceCount("A"), 0);
}

TEST_F(AssetManagementTest, WhatCannotBeLoadedIsLoggedAndCountsNothing) {
    EXPECT_EQ(Ext::LoadAsync(Note()).Result(), nullptr);
    EXPECT_EQ(Ext::LoadAsync(ComponentReferenceEntry<Lamp>()).Result(), nullptr);
    EXPECT_THAT(AssetLoader::LoadAssetsAsync<Asset>(AssetLabelReferenceEntry()).Result(), IsEmpty());
    // The template loads but has no Lamp, so the caller gets null and the usage is taken back at
    // once.
    EXPECT_EQ(Finish(Ext::LoadAsync(ComponentReferenceEntry<Lamp>("Bare")), "Bare"), nullptr);
    EXPECT_NE(Finish(Ext::LoadAsync(ComponentReferenceEntry<Lamp>("Lit")), "Lit"), nullptr);

    EXPECT_THAT(log.Errors(),
                ElementsAre("Asset Reference invalid", "Component reference invalid", "Label reference invalid",
                            "Component reference invalid (missing type: Props.Lamp)"));
    EXPECT_EQ(ReferenceCount("Bare"), 0);
    EXPECT_EQ(ReferenceCount("Lit"), 1);
}

TEST_F(AssetManagementTest, TerminatingReleasesAllAndFailsLaterCalls) {
    EXPECT_EQ(Finish(AssetLoader::LoadAssetsAsync<TextAsset>("notes"), "notes").size(), 3u);
    const auto pending = Load("A");
    AssetLoader::Terminate();

    EXPECT_EQ(pending.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(ReferenceCount("notes") + ReferenceCount("A"), 0);
    // A call that returns a task reports the error through it, while Release has none and throws
    // directly.
    EXPECT_EQ(MessageOf(Load("A").Error()),
              "Trying to access [ AssetManagementSystem ] functions while its not initialized!");
    EXPECT_THROW(AssetLoader::Release("A"), Exception);
}

TEST_F(AssetManagementTest, AResourceJoinerLoadsAgainWhenItFindsNothing) {
    const auto load = [](const char* path) { return AssetLoader::LoadResourceAsync<TextAsset>(path); };
    const auto first = load("Motto");
    const auto joiner = load("Motto");
    system->ReleaseAll();
    // ReleaseAll leaves resources alone; they have a release of their own.
    EXPECT_FALSE(first.IsCompleted());
    system->ReleaseAllResources();
    engine.FinishLoad("Motto");
    // The joiner came away empty from the dropped load and started one of its own, which needs
    // this second finish.
    EXPECT_EQ(Finish(joiner, "Motto")->text, "Onward");

    // Finding nothing yields null and is not remembered, so the same path works once the file
    // exists. The null result still counts as a user, so one release out of two leaves the
    // resource in use.
    EXPECT_EQ(Finish(load("Late"), "Late"), nullptr);
    engine.WriteContent("resources/Late.txt", "Here");
    EXPECT_EQ(Finish(load("Late"), "Late")->text, "Here");
    AssetLoader::ReleaseResource("Late");
    EXPECT_NE(system->FindUsedResourceByPathAsync<TextAsset>("Late").Result(), nullptr) << "the first user counts";
}

TEST_F(AssetManagementTest, AResourceReleasedWhileLoadingLeavesANewerLoadOfItsPathAlone) {
    const auto load = [] { return AssetLoader::LoadResourceAsync<TextAsset>("Motto"); };
    const auto abandoned = load();
    AssetLoader::ReleaseResource("Motto");
    EXPECT_EQ(abandoned.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(Resources::ReferenceCount("Motto"), 0);

    const auto newer = load();
    const auto joiner = load();
    engine.FinishLoad("Motto");
    EXPECT_EQ(Finish(newer, "Motto")->text, "Onward");
    EXPECT_EQ(joiner.Result(), newer.Result());
    // Two users share one reference. The last of the three releases below is one more than there
    // are users, and must do no harm.
    EXPECT_EQ(Resources::ReferenceCount("Motto"), 1);
    AssetLoader::ReleaseResource("Motto");
    AssetLoader::ReleaseResource("Motto");
    AssetLoader::ReleaseResource("Motto");
    EXPECT_EQ(Resources::ReferenceCount("Motto"), 0);
}

TEST_F(AssetManagementTest, ASetYieldsItsAssetsInTheOrderOfArrival) {
    const auto set = Ext::LoadAssetsAsync<TextAsset>(notes);
    // The notes are asked for as A, B, C but the result follows their arrival, so it must not be
    // matched to the entries by index.
    for (const char* key : {"C", "A", "B"}) engine.FinishLoad(key);
    std::string texts;
    for (const TextAsset* note : set.Result()) texts += note->text;
    EXPECT_EQ(texts, "CAB");

    Ext::Release(notes);
    ExpectNothingLoaded();
    EXPECT_THAT(Ext::LoadComponentsAsync<Lamp>(std::vector<Note>()).Result(), IsEmpty());
}

TEST_F(AssetManagementTest, ASetCancelledByTheSystemHandsOutNothing) {
    const auto set = Ext::LoadAssetsAsync<TextAsset>(notes);
    engine.FinishLoad("A");
    // Releasing by key takes the usage that the set holds on B, which cancels the whole set. The
    // set then gives back A, already loaded, and C, still pending, by itself.
    AssetLoader::Release("B");
    EXPECT_EQ(set.Status(), TaskStatus::Cancelled);
    ExpectNothingLoaded();
}

TEST_F(AssetManagementTest, APreloaderKeepsWhatTheNextSetAlsoHas) {
    AssetsPreloader preloader;
    preloader.Preload(listed);
    // A is listed twice, but the preloader takes it once.
    EXPECT_EQ(system->Usages("A"), 1);
    engine.FinishLoad("A");

    // What both lists have stays without another load, and what is no longer listed is given up.
    preloader.Preload(std::span(listed).first(1));
    engine.Step();
    EXPECT_EQ(system->Usages("A"), 1);
    EXPECT_EQ(system->Usages("B"), 0);
    EXPECT_THAT(engine.HeldLoads(), testing::Not(testing::Contains("A")));

    // An entry is recognised by its address and not by its key, so an equal one made on the spot
    // is unknown.
    EXPECT_FALSE(preloader.TryRelease(Note("A")));
    EXPECT_TRUE(preloader.TryRelease(notes[0]));
    EXPECT_FALSE(preloader.TryRelease(notes[0]));
    ExpectNothingLoaded();
}

// Plays six random events per seed against several holders of the same keys, then settles what is
// left and checks that the usages came back exactly once. The seed decides the sequence, so a
// reported seed repeats its failure.
TEST_F(AssetManagementTest, EveryUsageComesBackOnceInAnyOrderOfEvents) {
    for (int seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const auto steady = Load("A");
        const CancellationTokenSource singleSource;
        const CancellationTokenSource setSource;
        std::optional single = Load("B", singleSource.Token());
        std::optional set = Ext::LoadAssetsAsync<TextAsset>(listed, setSource.Token());
        AssetsPreloader preloader;
        preloader.Preload(listed);

        const auto end = [&](bool succeeds) {
            const auto held = engine.HeldLoads();
            if (held.empty()) return;
            const std::string& key = held[random.Range(0, CountOf(held))];
            succeeds ? engine.FinishLoad(key) : engine.FailLoad(key);
        };
        const Action events[] = {
            [&] { end(true); },
            [&] { end(true); },
            [&] { end(false); },
            [&] { singleSource.Cancel(); },
            [&] { setSource.Cancel(); },
            [&] {
                // Dropping a pending task gives its usage back. A completed one is kept, since its
                // usage may still have to be released below.
                if (single && !single->IsCompleted()) single.reset();
            },
            [&] {
                if (set && !set->IsCompleted()) set.reset();
            },
            [&] { preloader.Preload(listed); },
            [&] { preloader.TryRelease(notes[random.Range(0, 3)]); },
            [&] { preloader.TryRelease(); },
        };
        for (int i = 0; i < 6; ++i) events[random.Range(0, CountOf(events))]();

        preloader.Dispose();
        while (!engine.HeldLoads().empty()) end(true);
        // No load is pending any more. A cancelled task has returned its usage itself; one that
        // succeeded or failed still counts and is released here.
        if (single && single->Status() != TaskStatus::Cancelled) AssetLoader::Release("B");
        // This is the list that was loaded, so the doubled A is released just as it was taken.
        if (set && set->Status() != TaskStatus::Cancelled) Ext::Release(listed);
        engine.Step();
        ASSERT_EQ(system->Usages("A"), 1) << "the steady holder's";
        AssetLoader::Release("A");
        ExpectNothingLoaded();
    }
}

TEST_F(AssetManagementTest, EntriesAreAuthoredByKeyAndMustNameSomething) {
    // A leading ./ is resolved against the folder of the file, so ./A becomes notes/A. An entry
    // may also be an object with its delay, or null for an empty one.
    engine.WriteContent("notes/Shelf.json",
                        R"({"$type": "Shelf", "notes": ["./A", {"assetReference": "B", "releaseDelayMs": 7}, null]})");
    // There is no note Z, so the asset is refused when it loads and not at the first use of the
    // entry.
    engine.WriteContent("Broken.json", R"({"$type": "Shelf", "notes": ["notes/Z"]})");

    const auto& entries = Content::Load<Shelf>("Shelf").notes;
    EXPECT_EQ(entries.at(0).AssetReference(), "notes/A");
    EXPECT_EQ(entries.at(1).ReleaseDelayMs(), 7);
    EXPECT_FALSE(entries.at(2));
    EXPECT_THROW((void)Content::Load<Shelf>("Broken"), ContentException);
}

TEST_F(AssetManagementTest, AComponentReferencePlacesAndReleasesItsCopies) {
    const ComponentReference<Lamp> reference("Lit");
    Transform& parent = SceneObject::Create().GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    const auto turned = reference.InstantiateAsync(Vec3(0, 2, 0), FromEuler({0, 90, 0}), &parent);
    // This copy keeps its place in the world, which is x = 1 from the template, so under a parent
    // at 10 its local x is 1 - 10 = -9.
    const auto inWorld = reference.InstantiateAsync(&parent, true);
    const Handle<Lamp> lamp = Finish(turned.GetTask(), "Lit");
    EXPECT_NEAR(lamp->GetTransform().EulerAngles().y, 90, 0.01);
    EXPECT_EQ(Finish(inWorld.GetTask(), "Lit")->GetTransform().LocalPosition(), Vec3(-9, 0, 0));

    reference.ReleaseInstance(turned);
    engine.Step();
    // The handle turns false once its component is destroyed. The second copy still uses the
    // template, so one reference remains.
    EXPECT_FALSE(lamp);
    EXPECT_EQ(ReferenceCount("Lit"), 1);
    EXPECT_EQ(Finish(ComponentReference<Lamp>("Bare").LoadAssetAsync().GetTask(), "Bare").Get(), nullptr);
    EXPECT_TRUE(reference.ValidateAsset(&Content::Load("Lit")));
}

}  // namespace
