/*
 * Drives scene objects through activation, frames, copying, unloading and destruction, and
 * compares the exact order of their callbacks with an expected string. Probe components report
 * each callback to Note, which appends it to a shared Script and then runs a reaction if one was
 * set with When. Tests use these reactions to change the scene from inside a callback, where
 * ordering mistakes would show. TakeCalls returns the record and empties it, so a test calls it
 * after its setup to drop the calls it does not care about.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/TypeOf.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;

namespace {

/// What the probes did, as "name.callback", and what to do when one of those happens.
struct Script {
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> reactions;
};

// The call is recorded before its reaction runs, so whatever the reaction causes is listed after
// it. Extracting the reaction first makes it run once, lets it trigger the same call without
// recursing, and keeps the function alive while it runs.
void Note(const std::string& call) {
    Script& script = Static<Script>();
    script.calls.push_back(call);
    if (const auto reaction = script.reactions.extract(call)) reaction.mapped()();
}

void When(const std::string& call, std::function<void()> reaction) {
    Static<Script>().reactions[call] = std::move(reaction);
}

std::string TakeCalls() {
    return Text::Join(std::exchange(Static<Script>().calls, {}), " ");
}

struct Probe : Component {
    // Listed in REFLECT below, which lets the copy test check that handles are redirected.
    std::vector<Handle<Probe>> links;

    void Say(const char* callback) const { Note(Name() + "." + callback); }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    REFLECT(Probe, (Component), links)
};

struct LifecycleTest : testing::Test {
    EngineHarness engine;

    // Copying needs the component type to be registered: FailedCopyLeavesNothingBehind shows an
    // unregistered one being refused.
    LifecycleTest() { TypeModule("Test").Add<Probe>("Test"); }

    static Probe& Make(const std::string& name, const Component* parent = nullptr, bool isActive = true) {
        SceneObject& object = SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        // Activity is set before the probe is added, so a probe made inactive records no awake.
        object.SetActive(isActive);
        return object.AddComponent<Probe>();
    }
};

// Disabling a component does not stop its awake, only its enable, start and update, which is why b
// wakes but does nothing more. An object that is itself inactive, like "hidden", stays asleep when
// its parent turns active.
TEST_F(LifecycleTest, ActivationWakesOnceAndParentsFirst) {
    Probe& a = Make("a", nullptr, false);
    Make("b", &a).SetEnabled(false);
    Make("c", &a);
    Make("hidden", &a, false);
    engine.Step();
    EXPECT_EQ(TakeCalls(), "");

    a.GetSceneObject().SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.awake a.enable b.awake c.awake c.enable");
    engine.Step();
    EXPECT_EQ(TakeCalls(), "a.start c.start a.update c.update");
    // A second activation repeats enable but neither awake nor start, and the frame spent inactive
    // adds no update.
    a.GetSceneObject().SetActive(false);
    engine.Step();
    a.GetSceneObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(TakeCalls(), "a.disable c.disable a.enable c.enable a.update c.update");

    a.GetSceneObject().SetActive(false);
    // c was inactive only because of its parent, so detaching it enables it at once.
    a.GetTransform().Find("c")->SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), "a.disable c.disable c.enable");
}

TEST_F(LifecycleTest, CallbacksMayChangeTheTreeThatIsTurningActive) {
    using Reaction = void (*)(SceneObject& a, SceneObject& b);
    // Teardown mirrors only what was reached. A probe destroyed during its awake gets destroy
    // without disable, since it was never enabled, and a child that never woke gets neither. The
    // last two rows differ in timing: DestroyImmediate takes b out before its update, while
    // Destroy lets b update first and removes it at the end of the frame.
    const struct {
        const char* when;
        Reaction reaction;
        const char* calls;
    } cases[] = {
        {"a.awake", [](auto& a, auto&) { a.SetActive(false); }, "a.awake"},
        {"a.awake", [](auto& a, auto&) { DestroyImmediate(a); }, "a.awake a.destroy"},
        {"a.awake", [](auto&, auto& b) { DestroyImmediate(b); }, "a.awake a.enable a.start a.update"},
        {"a.enable", [](auto& a, auto&) { a.SetActive(false); }, "a.awake a.enable a.disable"},
        {"b.awake", [](auto& a, auto&) { DestroyImmediate(a); },
         "a.awake a.enable b.awake a.disable a.destroy b.destroy"},
        {"a.start", [](auto& a, auto&) { a.SetActive(false); },
         "a.awake a.enable b.awake b.enable a.start a.disable b.disable"},
        {"a.update", [](auto&, auto& b) { DestroyImmediate(b); },
         "a.awake a.enable b.awake b.enable a.start b.start a.update b.disable b.destroy"},
        {"a.update", [](auto&, auto& b) { Destroy(b); },
         "a.awake a.enable b.awake b.enable a.start b.start a.update b.update b.disable b.destroy"},
    };
    for (const auto& c : cases) {
        Probe& a = Make("a", nullptr, false);
        Probe& b = Make("b", &a);
        // The reaction refers to this round's locals, so it has to fire before the round ends.
        When(c.when, [&] { c.reaction(a.GetSceneObject(), b.GetSceneObject()); });
        a.GetSceneObject().SetActive(true);
        engine.Step();
        EXPECT_EQ(TakeCalls(), c.calls) << c.when;
        // Shutting down clears what the case left over, and the calls this causes are thrown away
        // so that the next case starts with an empty record.
        FrameLoop::Shutdown();
        TakeCalls();
    }
}

TEST_F(LifecycleTest, DestructionEndsHandlesDelegatesAndTasksAtTheEndOfTheFrame) {
    const Handle<Probe> a = Make("a");
    const Handle<Probe> b = Make("b", a);
    const Handle<Probe> sameAsB = b;
    const ActionOf<const char*> say{b.Get(), &Probe::Say};
    const Task<> wait = b->Tasks().Bind(DelaySeconds(10));
    const CancellationToken token = b->DestroyToken();
    engine.Step();
    TakeCalls();

    // a.destroy has already run by now, yet the handle still resolves: handles die after the
    // callbacks of the whole batch.
    When("b.destroy", [&] { EXPECT_TRUE(a); });
    Destroy(a->GetSceneObject());
    // b is already doomed through its parent, and asking again must not give it a second round of
    // callbacks.
    Destroy(b);
    EXPECT_TRUE(b);
    engine.Step();
    // The delegate is bound to a dead probe, so the call does nothing; otherwise "b.late" would
    // show up in the record.
    say("late");
    EXPECT_EQ(TakeCalls(), "a.update b.update a.disable b.disable a.destroy b.destroy");
    EXPECT_EQ(wait.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(token.IsCancellationRequested());

    // New objects may take over the freed storage, and the old handles must not come back to life
    // pointing at them.
    for (int i = 0; i < 10; ++i) Make("reusesTheSlot");
    EXPECT_FALSE(a || b);
    // Dead handles still compare by identity, so two handles to b stay equal and differ from one
    // to a.
    EXPECT_TRUE(b == sameAsB && b != a);
    EXPECT_THROW(b->Say("dead"), NullReferenceException);
}

TEST_F(LifecycleTest, CallbacksMayChangeTheTreeThatIsBeingDestroyed) {
    const Handle<Probe> root = Make("root");
    const Handle<Probe> a = Make("a", root);
    const Handle<Probe> saved = Make("saved", a);
    Make("b", a);
    Handle<Probe> late;
    // All disables run before the first destroy, so "saved" has been disabled by now. Moving it
    // out of the doomed tree rescues it, which is why it is enabled again.
    When("a.destroy", [&] { saved->GetTransform().SetParent(nullptr); });
    // Two harder cases at once: a child added to a parent that is being destroyed dies with it
    // without waking, and destroying the root meanwhile must not destroy a again.
    When("b.destroy", [&] {
        late = Make("late", a);
        DestroyImmediate(root->GetSceneObject());
    });
    TakeCalls();

    DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(TakeCalls(),
              "a.disable saved.disable b.disable a.destroy saved.enable b.destroy root.disable root.destroy");
    EXPECT_FALSE(root || a || late);
    EXPECT_THAT(Scenes::AllRoots(), testing::ElementsAre(&saved->GetTransform()));
    // A transform cannot be destroyed on its own.
    EXPECT_THROW(Destroy(saved->GetTransform()), InvalidOperationException);
}

// Handles to objects inside the copied tree are redirected to their copies, while those pointing
// outside stay as they are. The copy is placed and its links are filled before it wakes, so awake
// sees the final state.
TEST_F(LifecycleTest, CopyRedirectsInnerReferencesAndWakesInItsPlace) {
    Probe& outside = Make("outside");
    Probe& a = Make("a");
    Probe& b = Make("b", &a, false);
    a.links = {b, outside, a};
    outside.GetTransform().SetPosition({1, 0, 0});
    TakeCalls();

    When("a(Clone).awake", [&] {
        const Transform& copy = outside.GetTransform().GetChild(0);
        // The position given is in world space: 5 less the parent's 1 leaves 4 locally.
        EXPECT_EQ(copy.LocalPosition(), Vec3(4, 0, 0));
        EXPECT_EQ(copy.GetComponent<Probe>()->links.size(), 3u);
    });
    Probe& copy = Instantiate(a, {.parent = &outside.GetTransform(), .position = Vec3(5, 0, 0)});
    EXPECT_EQ(TakeCalls(), "a(Clone).awake a(Clone).enable");
    Probe* copiedChild = copy.GetTransform().GetChild(0).GetComponent<Probe>();
    EXPECT_EQ(copy.links, (std::vector<Handle<Probe>>{copiedChild, outside, copy}));
    // The copied child is inactive like its source, so a search without the inactive flag finds
    // only the copy itself.
    EXPECT_EQ(copy.GetComponentsInChildren<Probe>().size(), 1u);

    // The copy lands inside the tree being copied. The result is a, b and one copy of each, four
    // probes, rather than an endless nesting.
    Instantiate(a, &b.GetTransform());
    EXPECT_EQ(a.GetComponentsInChildren<Probe>(true).size(), 4u) << "a copy inside its source is not copied again";
}

TEST_F(LifecycleTest, FailedCopyLeavesNothingBehind) {
    struct Unregistered final : Component {};
    Probe& a = Make("a");
    Make("b", &a).GetSceneObject().AddComponent<Unregistered>();
    EXPECT_THROW(Instantiate(a), NotSupportedException);
    // Only the source is left as a root, so the half-built copy has been removed.
    EXPECT_EQ(Scenes::AllRoots().size(), 1u);
}

TEST_F(LifecycleTest, UnloadingDestroysInactiveObjectsTooAndSparesKeptOnes) {
    const Handle<Scene> scene = Scenes::Active();
    const Handle<Probe> a = Make("a");
    // This one wakes before it is put to sleep, so it is owed a destroy, unlike "neverWoken"
    // below.
    Make("asleep").GetSceneObject().SetActive(false);
    Make("neverWoken", nullptr, false);
    const Handle<Probe> kept = Make("kept", a);
    // Keeping the object takes it out of a's fate, although it was created as a's child.
    Scenes::KeepAcrossLoads(kept->GetSceneObject());
    kept->SetEnabled(false);
    TakeCalls();

    Handle<SceneObject> madeMeanwhile;
    // Unloading the same scene again from within its own unloading must not repeat any callback.
    When("a.disable", [&] { Scenes::Unload(*scene); });
    When("asleep.destroy", [&] {
        EXPECT_TRUE(a);
        // An object created while the scene is going down survives the unloading.
        madeMeanwhile = SceneObject::Create();
    });
    const Task<> unload = Scenes::UnloadAsync(scene);
    EXPECT_TRUE(scene);
    engine.Await(unload);
    EXPECT_EQ(TakeCalls(), "a.disable a.destroy asleep.destroy");
    EXPECT_FALSE(scene || a);
    EXPECT_TRUE(madeMeanwhile);
    EXPECT_LT(kept->GetSceneObject().GetScene()->BuildIndex(), 0);

    FrameLoop::Shutdown();
    EXPECT_EQ(TakeCalls(), "kept.destroy");
}

TEST_F(LifecycleTest, FrameRunsItsPhasesInOrderAndSurvivesExceptions) {
    struct Ticker final : Component {
        void FixedUpdate() override { Note(Text::Format("fixed:{0}", Time::DeltaTime())); }
        void LateUpdate() override { Note("late"); }
    };
    LogCapture log;
    Probe& a = Make("a");
    a.GetSceneObject().AddComponent<Ticker>();
    // The lambda captures nothing, which matters: it is a temporary that is gone before the
    // coroutine resumes, so captures would dangle.
    a.StartRoutine([]() -> Routine {
        co_yield {};
        Note("routine");
    }());
    a.Tasks().Run([]() -> Task<> {
        co_await NextFrame();
        Note("task");
        co_await EndOfFrame();
        Note("end");
    }());
    Subscriptions hooks;
    // Subscribed in a different order from the one expected below, so the result shows the order
    // of the phases and not that of subscription.
    for (const auto& [phase, name] : {std::pair(FramePhase::Draw, "draw"),
                                      {FramePhase::Tweens, "tweens"},
                                      {FramePhase::PointerEvents, "pointer"},
                                      {FramePhase::Layout, "layout"}}) {
        hooks += FrameLoop::On(phase).Subscribe([name] { Note(name); });
    }
    // Neither an exception in a callback nor a nested Step may cut the frame short; together they
    // account for the two logged errors.
    When("a.update", [] { throw Exception("in update"); });
    When("tweens", [] { FrameLoop::Step(0); });
    Destroy(a);
    TakeCalls();

    // Two fixed steps of 0.02 fit into 0.04. The pending destruction of a comes last, after the
    // end-of-frame task.
    engine.Step(0.04f);
    EXPECT_EQ(TakeCalls(),
              "pointer task a.start fixed:0.02 fixed:0.02 a.update routine tweens late layout draw end "
              "a.disable a.destroy");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(LifecycleTest, TimeScaleTakesEffectWithTheNextFrame) {
    Make("a");
    When("a.update", [] { Time::SetTimeScale(0.5f); });
    engine.Step(1);
    EXPECT_EQ(Time::DeltaTime(), 1);
    engine.Step(1);
    // The first frame counts fully and the second at half speed, so scaled time is 1 + 0.5 = 1.5
    // while unscaled time is 2.
    EXPECT_EQ(Vec3(Time::DeltaTime(), Time::Now(), Time::UnscaledTime()), Vec3(0.5f, 1.5f, 2));
}

// The counter is held by reference across suspensions, so the caller's variable must outlive the
// routine. The rest is copied into the coroutine.
Routine Count(int& steps, float rest) {
    while (true) {
        Note("step" + std::to_string(++steps));
        co_yield {.seconds = rest};
    }
}

TEST_F(LifecycleTest, RoutinesStepOnceAFrameUntilStopped) {
    Probe& a = Make("a");
    int steps = 0;
    const RoutineId id = a.StartRoutine(Count(steps, 0));
    // Starting a routine runs it at once up to its first yield.
    EXPECT_EQ(steps, 1);
    // The routine is stopped from inside its own step, so it reaches its next yield but is not
    // resumed.
    When("step3", [&] { a.StopRoutine(id); });
    engine.StepFrames(5);
    EXPECT_EQ(steps, 3);

    steps = 0;
    When("a.update", [&] { a.StartRoutine(Count(steps, 0.3f)); });
    // With a rest of 0.3 the starting frame does not count, so three frames cover only 0.2 and the
    // fourth completes the rest.
    engine.StepFrames(3, 0.1f);
    EXPECT_EQ(steps, 1) << "the frame in which it starts does not count towards its rest";
    engine.Step(0.1f);
    EXPECT_EQ(steps, 2);

    // Deactivating ends routines for good; activating the object again does not resume them.
    a.GetSceneObject().SetActive(false);
    a.GetSceneObject().SetActive(true);
    engine.Run(1);
    EXPECT_EQ(steps, 2);
}

}  // namespace
