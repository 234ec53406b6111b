/*
 * Checks tweens and sequences: easing shapes, placement in time, looping, seeking, killing, and
 * what happens when callbacks or targets interfere. The fixture tweens its own floats x and y
 * through Move, collects callback names in notes, and advances time through the engine harness in
 * quarter-second steps. A test builds tweens, runs a known time, then compares values and notes.
 * Values can be checked exactly because the steps are binary fractions and Move is linear.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "support/core/LogCapture.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Tweens : public testing::Test {
protected:
    // The getter and setter keep a reference to the value, so it must outlive the tween. The
    // linear ease makes half of the time half of the way.
    static ValueTween<float> Move(float& value, float end, float duration) {
        const auto tween = TweenValue({}, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }

    Action Note(std::string name) {
        return [this, name] { notes.push_back(name); };
    }

    /// In steps that floats add up exactly.
    void Run(float seconds) { engine.Run(seconds, 0.25f); }

    float x = 0;
    float y = 0;
    std::vector<std::string> notes;
    // Members are destroyed in reverse order, so declaring the engine after the values and notes
    // keeps them alive until it is torn down. The transform comes last because its object must be
    // created with the engine already running.
    EngineHarness engine;
    Transform& transform = SceneObject::Create().GetTransform();
};

}  // namespace

TEST(Eases, HaveTheirShapes) {
    // OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. The Back
    // eases leave the range from 0 to 1 on purpose. InSine at 2 shows that time is clamped: 1 -
    // cos(pi) would be 2.
    const struct {
        Ease ease;
        float t, progress;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InCubic, 0.5f, 0.125f},
                 {Ease::InOutCubic, 0.25f, 0.0625f},
                 {Ease::InOutCubic, 0.75f, 0.9375f},
                 {Ease::OutBack, 0.5f, 1.0876975f},
                 {Ease::InOutBack, 0.25f, -0.0996818f},
                 {Ease::InSine, 2, 1}};
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.progress, 1e-6f) << EnumName(c.ease);
}

TEST(Eases, KeepTheNumbersThatContentStores) {
    // Content may name an ease or a rotation mode by its number, so reordering either enum would change old files.
    const struct {
        int number;
        Ease ease;
    } eases[] = {
        {1, Ease::Linear}, {6, Ease::OutQuad}, {8, Ease::InCubic}, {9, Ease::OutCubic}, {10, Ease::InOutCubic}};
    for (const auto& c : eases) EXPECT_EQ(static_cast<Ease>(c.number), c.ease) << c.number;
    const RotateMode modes[] = {RotateMode::Shortest, RotateMode::Beyond360, RotateMode::WorldAxisAdd,
                                RotateMode::LocalAxisAdd};
    // The position in the array is the stored number, so the list above must keep its order.
    for (int number = 0; number < 4; ++number) EXPECT_EQ(static_cast<RotateMode>(number), modes[number]);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndDiesExactlyAtItsEnd) {
    const Tween tween =
        Move(x, 0.1f, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end")).OnKill(Note("kill"));
    Run(0.25f);
    EXPECT_THAT(notes, ElementsAre());
    // Changed during the delay, so the tween must start from this value. Half a second after the
    // delay it is midway between 1000.1 and 0.1, at 500.1.
    x = 1000.1f;
    Run(0.75f);
    EXPECT_NEAR(x, 500.1f, 1e-3f);
    Run(0.5f);
    // Compared exactly: adding the full difference to a start as large as 1000.1 could miss 0.1 by
    // rounding, so the end value itself has to be written.
    EXPECT_EQ(x, 0.1f);
    EXPECT_FALSE(tween.IsActive());

    // Calls on a tween that has ended do nothing, so neither "end" nor "kill" is noted twice.
    tween.Play().Kill(true);
    EXPECT_THAT(notes, ElementsAre("start", "end", "kill"));
}

TEST_F(Tweens, SequencePlacesItsElements) {
    const Sequence inner = Sequence::Create().Append(Move(y, 8, 1).From(4)).AppendCallback(Note("inner end"));
    // From sets the start value immediately, before any update.
    EXPECT_EQ(y, 4);
    // The two moves take 0 to 1 and 1 to 2. A joined element starts with the last appended one, so
    // "second" is at 1 and inner, after its delay, runs from 1.5 to 2.5. Prepending the interval
    // shifts everything by 1, which makes the total 3.5.
    const Sequence sequence = Sequence::Create()
                                  .Append(Move(x, 10, 1))
                                  .Append(Move(x, 20, 1))
                                  .JoinCallback(Note("second"))
                                  .Join(inner.SetDelay(0.5f))
                                  .AppendCallback(Note("end"))
                                  .Prepend(Sequence::Create().AppendInterval(1))
                                  .PrependCallback(Note("first"));
    EXPECT_EQ(sequence.Duration(), 3.5f);

    // After 2.5 seconds x is halfway through its second move at 15, while inner's delay is just
    // ending and y is still 4. At 3.5 both "inner end" and "end" are added, taking the notes from
    // 2 to 4.
    const struct {
        float step, x, y;
        size_t notes;
    } steps[] = {{1, 0, 4, 1}, {0.5f, 5, 4, 1}, {1, 15, 4, 2}, {0.5f, 20, 6, 2}, {0.5f, 20, 8, 4}};
    for (const auto& s : steps) {
        Run(s.step);
        EXPECT_EQ(std::tuple(x, y, notes.size()), std::tuple(s.x, s.y, s.notes));
    }
    EXPECT_THAT(notes, ElementsAre("first", "second", "inner end", "end"));
    // A nested sequence ends together with the one that holds it.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tweens, AZeroLengthSequenceRunsAtTheNextUpdateEvenWithTimeStopped) {
    Time::SetTimeScale(0);
    const Tween sequence =
        Sequence::Create().AppendCallback(Note("b")).PrependCallback(Note("a")).OnComplete(Note("c"));
    Move(x, 1, 1);
    Move(y, 1, 1).SetUnscaledTime();
    // Nothing runs while the sequence is being built, even though it has no length; the next
    // update completes it.
    EXPECT_THAT(notes, ElementsAre());
    Run(0.25f);
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(sequence.IsActive());
    // Only the tween on unscaled time moves while the time scale is 0.
    EXPECT_EQ(std::pair(x, y), std::pair(0.f, 0.25f));
}

TEST_F(Tweens, GotoMovesBothWaysWithoutPlaying) {
    const Sequence sequence =
        Sequence::Create().Append(Move(x, 10, 1)).AppendCallback(Note("middle")).Append(Move(x, 30, 1));
    // Times are clamped to the duration, so 9 acts as 2 and -1 as 0. At 1.5 the second move is
    // halfway from 10 to 30.
    for (const auto [time, value] : {std::pair(9.f, 30.f), {0.5f, 5.f}, {1.5f, 20.f}, {-1.f, 0.f}}) {
        sequence.Goto(time);
        // Time passes here to show that Goto leaves the sequence paused, and that reaching the end
        // this way does not kill it.
        Run(0.5f);
        EXPECT_EQ(x, value) << time;
    }
    EXPECT_THAT(notes, ElementsAre());
    sequence.Goto(1, true);
    EXPECT_THAT(notes, ElementsAre("middle"));
    // A callback runs whenever the playhead crosses it, backwards too, and only then.
    for (const float time : {0.5f, 0.75f, 2.f}) sequence.Goto(time, true);
    EXPECT_THAT(notes, ElementsAre("middle", "middle", "middle"));
    EXPECT_EQ(x, 30);
}

TEST_F(Tweens, WithoutAutoKillItPlaysBackAndForth) {
    const Tween press = Sequence::Create().Append(Move(x, 4, 1)).SetAutoKill(false).Pause();
    // Playing backwards from the very start has nowhere to go and must not disturb the later
    // rounds.
    press.PlayBackwards();
    Run(1);
    for (int round = 0; round < 2; ++round) {
        press.PlayForward();
        Run(2);
        EXPECT_EQ(x, 4);
        EXPECT_TRUE(press.IsComplete());
        press.PlayBackwards();
        // Running 2 seconds overshoots the length of 1, but the excess is not stored: 0.25 back
        // from the end gives 3 at once. The second round shows the same for the start.
        Run(0.25f);
        EXPECT_EQ(x, 3);
        Run(2);
        EXPECT_EQ(x, 0);
        EXPECT_FALSE(press.IsPlaying());
    }
}

TEST_F(Tweens, AnEndlessIncrementalSequenceGoesOnFromEachEnd) {
    const Tween loop = Sequence::Create()
                           .Append(Move(x, 360, 1))
                           .AppendCallback(Note("lap"))
                           .SetLoops(Tween::ENDLESS, LoopType::Incremental);
    Move(y, 4, 1).SetLoops(3);
    Run(2.5f);
    // Each lap goes on from the last, so 2.5 laps make 2.5 * 360 = 900. The plain loop starts over
    // from 0 and is halfway through its third round at 2.
    EXPECT_EQ(std::pair(x, y), std::pair(900.f, 2.f));
    EXPECT_THAT(notes, ElementsAre("lap", "lap"));

    // An endless tween has no end to complete to, so even Kill(true) leaves x where it is and runs
    // no completion callback.
    loop.OnComplete(Note("complete")).Kill(true);
    Run(1);
    EXPECT_EQ(std::pair(x, y), std::pair(900.f, 4.f));
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Tweens, KillCompletesInsideTheCallOrLeavesValuesAlone) {
    // A plain Kill neither moves the value nor completes, but still reports the kill.
    Move(x, 1, 1).OnComplete(Note("lost")).OnKill(Note("killed")).Kill();
    // Kill(true) reaches the end value without an engine step, even though the joined tween was
    // paused.
    Sequence::Create().Join(Move(y, 1, 1).Pause()).OnComplete(Note("completed")).Kill(true);
    EXPECT_EQ(std::pair(x, y), std::pair(0.f, 1.f));
    EXPECT_THAT(notes, ElementsAre("killed", "completed"));
}

TEST_F(Tweens, CallbacksMayKillCreateAndThrow) {
    const LogCapture log;
    const Sequence sequence = Sequence::Create();
    const Tween victim = Move(x, 1, 1);
    // An exception in one callback is logged and the later ones still run.
    sequence.AppendCallback([] { throw Exception("broken"); })
        .AppendCallback([&] {
            victim.Kill();
            // Adding many tweens during the update must not disturb it. They start with the next
            // one, so y stays at 0.
            for (int i = 0; i < 100; ++i) Move(y, 1, 1).From(0);
            // Completing the sequence from inside its own callback runs the remaining callback and
            // the completion once each, not again when the outer update goes on.
            sequence.Kill(true);
        })
        .AppendCallback(Note("once"))
        .OnComplete(Note("complete"));
    Run(0.25f);
    // x is still 0 because the victim was killed before its first move in this update.
    EXPECT_EQ(std::pair(x, y), std::pair(0.f, 0.f));
    EXPECT_THAT(notes, ElementsAre("once", "complete"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Tweens, ADeadTargetEndsOnlyItsOwnTweens) {
    const Tween alone = TweenPosition(transform, Vec3(1), 1);
    // This sequence animates nothing on the transform, so only its owner ties it to the object's
    // life.
    const Tween owned = Sequence::Create().AppendInterval(1).AppendCallback(Note("owned")).SetOwner(transform.Guard());
    Sequence::Create().Append(TweenScale(transform, Vec3(2), 1)).AppendCallback(Note("goes on"));
    Run(0.25f);
    // The two tweens tied to the object end, but the last sequence outlives its dead element and
    // still reaches its callback at 1.
    DestroyImmediate(transform.GetSceneObject());
    Run(1);
    EXPECT_FALSE(alone || owned);
    EXPECT_THAT(notes, ElementsAre("goes on"));
}

TEST_F(Tweens, ASequenceRefusesCyclesAndLateAdditions) {
    const Sequence inner = Sequence::Create();
    const Sequence outer = Sequence::Create().Append(inner).AppendInterval(1);
    // Both the direct cycle and the one through a nested sequence are refused.
    EXPECT_THROW(outer.Append(outer), InvalidOperationException);
    EXPECT_THROW(inner.Append(outer), InvalidOperationException);
    Run(0.25f);
    // Once a sequence has started to play, its contents are fixed.
    EXPECT_THROW(outer.AppendInterval(1), InvalidOperationException);
}

TEST_F(Tweens, RotationModesTakeTheirOwnWays) {
    // Shortest goes from 10 to 330 by way of 0, a turn of -40 whose middle is 350. Beyond360 keeps
    // the full turn, so its middle is 180 although start and end look alike. The last two add a
    // turn to the starting tilt, about a world or a local axis.
    const struct {
        RotateMode mode;
        Vec3 from, to;
        Quat halfWay;
    } cases[] = {
        {RotateMode::Shortest, {0, 0, 10}, {0, 0, 330}, FromEuler({0, 0, 350})},
        {RotateMode::Beyond360, {0, 0, 0}, {0, 0, 360}, FromEuler({0, 0, 180})},
        {RotateMode::WorldAxisAdd, {30, 0, 0}, {0, 180, 0}, FromEuler({30, 90, 0})},
        {RotateMode::LocalAxisAdd, {30, 0, 0}, {0, 0, 180}, FromEuler({30, 0, 90})},
    };
    for (const auto& c : cases) {
        transform.SetEulerAngles(c.from);
        TweenRotation(transform, c.to, 1, c.mode).SetEase(Ease::Linear).Goto(0.5f);
        // A quaternion and its negation are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), c.halfWay)), 1, 1e-5f) << EnumName(c.mode);
    }
}

TEST_F(Tweens, APunchSwingsToBothSidesAndComesBack) {
    TweenPunchScale(transform, Vec3(0.3f), 1, 4, 0.5f);
    // The offsets from the resting scale are +0.3, -0.1 and +0.1, swinging to both sides while
    // dying down.
    for (const float scale : {1.3f, 0.9f, 1.1f}) {
        Run(0.25f);
        EXPECT_NEAR(transform.LocalScale().x, scale, 1e-5f);
    }
    Run(0.25f);
    // Compared exactly, so that repeated punches cannot leave the scale drifting away from 1.
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}
