/*
 * Drives the battle clock by hand and records which actions ran, and in what order. A
 * TimeStatePart holds several timers, each with its own time, pauses and actions; an IntervalTimer
 * repeats an action on the main one until its time-out. Time moves in AdvanceTick alone, so
 * results depend on the steps given.
 */
#include <gmock/gmock.h>

#include "game/battle/time/IntervalTimer.h"
#include "game/battle/time/TimeStatePart.h"
#include "support/core/LogCapture.h"

using namespace GameLogic;
using testing::ElementsAre;

namespace {

struct BattleTime : testing::Test {
    TimeStatePart time{10};
    std::vector<int> calls;

    // IntervalTimer is handed no clock, so the clock has to be registered before one is created.
    BattleTime() { Corvantis::ServiceLocator<TimeStatePart>::Register(&time); }

    Action Note(int mark) {
        return [this, mark] { calls.push_back(mark); };
    }
};

TEST_F(BattleTime, RunsEachDueActionOnceInOrderOfTime) {
    time.AddAction(3, Note(4));
    time.AddAction(1, Note(1));
    time.OnGameStart();
    time.AddAction(9, Note(9));
    time.AddAction(2, [this] {
        calls.push_back(2);
        time.AddAction(0, Note(3));
    });
    time.AddAction(3, Note(5));

    time.AdvanceTick(5);
    time.AdvanceTick(1);
    // Actions due at the same time run in the order they were added, 4 before 5. The one added
    // during the run still takes its turn in the same advance, ahead of those due at 3.
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FLOAT_EQ(time.TimeProgress(), 0.6f);
    time.AdvanceTick(100);
    EXPECT_EQ(time.TimeProgress(), 1);
    EXPECT_EQ(TimeStatePart().TimeProgress(), 1);
}

TEST_F(BattleTime, CountsPausesForEachTimer) {
    const int other = time.CreateNewTimer(true);
    time.PauseTimer();
    time.PauseTimer();
    time.ResumeTimer();
    time.AdvanceTick(1);
    EXPECT_EQ(time.Time(), 0);
    time.ResumeTimer();
    time.AdvanceTick(1);
    EXPECT_EQ(time.Time(), 1);
    EXPECT_EQ(time.GetTime(other), 2);
}

TEST_F(BattleTime, AnActionMayDestroyItsOwnTimer) {
    const int doomed = time.CreateNewTimer(true);
    const int last = time.CreateNewTimer(true);
    time.AddAction(doomed, 1, [&] { time.DestroyTimer(doomed); });
    time.AddAction(doomed, 1, Note(1));
    time.AdvanceTick(1);
    // Destroying the timer also drops its other action, though that was due at the same moment.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(time.GetTime(last), 1);
    EXPECT_THROW((void)time.GetTime(doomed), ArgumentException);
}

TEST_F(BattleTime, IntervalsCountFromTheLastRunUntilTheTimeOut) {
    int tick = 0;
    const auto timer = IntervalTimer::CreateFromMain([&] { calls.push_back(tick); }, 1, 4.5f);
    auto dropped = IntervalTimer::CreateFromMain(Note(-1), 1, 2);
    dropped.reset();
    // The runs come at 1.5 and 3.0, the first steps at least 1 after the start and after the
    // previous run.
    for (tick = 1; tick <= 10; ++tick) time.AdvanceTick(0.75f);
    // The third run would fall in the tick of the time-out.
    EXPECT_THAT(calls, ElementsAre(2, 4));

    const LogCapture log;
    IntervalTimer().Stop();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Invalid timerId -1")));
}

}  // namespace
