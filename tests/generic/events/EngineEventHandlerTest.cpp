/*
 * Checks the order and timing of the engine's event hub and of the queue that runs timed actions.
 * Actions made by Note add a letter to a shared trace, and Frame or Pass runs one step and returns
 * the letters it produced, so a string spells out what ran and in which order. Frame tests the hub
 * through the engine, while Pass drives a queue of its own with times chosen by the test.
 */
#include <gmock/gmock.h>

#include "engine/assets/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "generic/events/EngineEventHandler.h"
#include "generic/events/TimeEventQueue.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Generic;
namespace Hub = EngineEventHandler;

class EngineEventHandlerTest : public testing::Test {
protected:
    Action Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    std::string Frame() {
        engine.Step(0.01f);
        return std::exchange(trace, {});
    }

    std::string Pass(float now) {
        queue.RunDue(now);
        return std::exchange(trace, {});
    }

    // Declared first and so destroyed last, because the actions held by the queue and the hub
    // write to it.
    std::string trace;
    TimeEventQueue queue;
    EngineHarness engine;
};

TEST_F(EngineEventHandlerTest, ServesAFrameInOrderAcrossSceneLoads) {
    Hub::UpdateEvent().Subscribe(Note('u'));
    Hub::LateUpdateEvent().Subscribe(Note('l'));
    Hub::GestureBackEvent().Add(Note('b'));
    Hub::ResolutionChangedEvent().Subscribe(Note('r'));
    EXPECT_EQ(Frame(), "");
    Hub::Initialize();
    // A second call must not hook the hub up twice, or the frame below would give "uull".
    Hub::Initialize();
    engine.WriteContent("scenes/Other.scene.json", "{}");
    SceneLoader::Load("Other");
    EXPECT_EQ(Frame(), "ul");

    Hub::LateExecuteOnceEvent().Add([this] {
        trace += 'o';
        // An action added while the once-only actions run waits for the next frame, so 'n' appears
        // there and 'o' does not return.
        Hub::LateExecuteOnceEvent().Add(Note('n'));
    });
    TimeEvent::CreateDelayEvent(Note('t'), 0).Schedule();
    Screen::ReportSize({960, 540});
    Input::ReportKey(Key::Escape, true);
    EXPECT_EQ(Frame(), "ulbrto");
    EXPECT_EQ(Frame(), "uln");
}

TEST_F(EngineEventHandlerTest, PassesOnFocusAndPause) {
    Hub::Initialize();
    Hub::ApplicationUnfocusEvent().Add(Note('u'));
    Hub::ApplicationPauseEvent().Add(Note('p'));
    Hub::ApplicationResumeEvent().Add(Note('r'));
    Hub::ApplicationFocusEvent().Add(Note('f'));
    // The reports reach the subscribers at once; no frame is stepped before the trace is read.
    Application::ReportFocus(false);
    Application::ReportPause(true);
    Application::ReportPause(false);
    Application::ReportFocus(true);
    EXPECT_EQ(trace, "uprf");
}

TEST_F(EngineEventHandlerTest, TimeEventsStandStillWithTheTimeScale) {
    Hub::Initialize();
    Time::SetTimeScale(0);
    TimeEvent::CreateDelayEvent(Note('t'), 0.005f).Schedule();
    // At scale 0 the frame of 0.01 s adds no time, so a delay of 0.005 s is not reached until the
    // scale is back at 1.
    EXPECT_EQ(Frame(), "");
    Time::SetTimeScale(1);
    EXPECT_EQ(Frame(), "t");
}

TEST_F(EngineEventHandlerTest, ASpanRunsUpToTheFirstPassAtItsEnd) {
    const TimeEvent twice(11, Note('b'));
    for (const TimeEvent& event : {twice, twice, twice, TimeEvent(10, 11.8f, Note('a'))}) queue.Schedule(event);
    // Of three equal entries one is cancelled and two remain. The next call has the same time and
    // letter but a newly made action, so it matches nothing.
    queue.Cancel(twice);
    queue.Cancel({11, Note('b')});

    std::string runs;
    // The span from 10 to 11.8 runs in each pass from 10 on, and the pass at 12, the first at or
    // past its end, is its last.
    for (const float now : {9.f, 10.f, 11.f, 12.f, 13.f}) runs += Pass(now) + '|';
    EXPECT_EQ(runs, "|a|abb|a||");
}

TEST_F(EngineEventHandlerTest, AnActionMayScheduleAndCancelDuringThePass) {
    const TimeEvent earlier(1, 99, Note('e'));
    const TimeEvent later(3, Note('x'));
    queue.Schedule(earlier);
    queue.Schedule(later);
    queue.Schedule({4, Note('z')});
    queue.Schedule({2, [&] {
                        trace += 'm';
                        queue.Cancel(earlier);
                        queue.Cancel(later);
                        for (int i = 0; i < 2; ++i) queue.Schedule({0.5f, Note('n')});
                    }});
    // 'e' has already run when it is cancelled and 'x' has not, so only 'x' is missing here. The
    // new events are long due at 0.5 but wait for the next pass, and 'e' does not come back
    // despite its end at 99.
    EXPECT_EQ(Pass(5), "emz");
    EXPECT_EQ(Pass(5), "nn");
    EXPECT_EQ(Pass(5), "");
}

TEST_F(EngineEventHandlerTest, AnEventThatThrowsEndsThePassAndStaysDue) {
    int failures = 1;
    queue.Schedule({1, [&] {
                        if (failures-- > 0) throw Exception();
                        trace += 'a';
                    }});
    queue.Schedule({2, Note('b')});
    // The exception leaves the pass before 'b' is reached. The event that threw is still queued,
    // so the next pass runs it again and then goes on to 'b'.
    EXPECT_THROW(Pass(5), Exception);
    EXPECT_EQ(Pass(5), "ab");
}

}  // namespace
