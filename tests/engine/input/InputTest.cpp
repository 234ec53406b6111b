/*
 * Checks how reported pointer and key events become the state that a game reads frame by frame.
 * Reports wait until the harness steps to the next frame; its own helpers for keys and pointers
 * report and step in one call.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using Kind = PointerInput::Kind;

namespace {

TEST(Input, PressAndReleaseWithinOneFrameAreBothSeenOnce) {
    EngineHarness engine;
    Input::ReportPointer({.kind = Kind::Down, .position = {1, 2}});
    Input::ReportPointer({.kind = Kind::Up, .position = {3, 4}});
    Input::ReportKey(Key::Escape, true);
    // Nothing shows yet, because no frame has begun since the reports.
    EXPECT_FALSE(Input::GetMouseButtonDown());

    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButtonUp());
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    // The key was not released, so a second press counts as a repeat and not as a new press.
    engine.KeyDown(Key::Escape);
    EXPECT_FALSE(Input::GetMouseButtonDown() || Input::GetMouseButton() || Input::GetMouseButtonUp());
    EXPECT_EQ(Input::MousePosition(), Vec2(3, 4));
    EXPECT_TRUE(Input::GetKeyRepeat(Key::Escape) && !Input::GetKeyDown(Key::Escape));
}

TEST(Input, KeysSteerUnlessTextIsBeingEntered) {
    EngineHarness engine;
    const auto axes = [] { return Vec2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")); };
    for (const Key key : {Key::W, Key::UpArrow, Key::A, Key::Space}) engine.KeyDown(key);
    EXPECT_EQ(axes(), Vec2(-1, 1));
    EXPECT_TRUE(Input::GetButton("Fire2"));
    // A is still held, so left and right cancel out: -1 + 1 = 0.
    engine.KeyDown(Key::RightArrow);
    EXPECT_EQ(axes(), Vec2(0, 1));

    Input::SetTextEntryActive(true);
    EXPECT_EQ(axes(), Vec2(0, 0));
    EXPECT_FALSE(Input::GetButton("Fire2"));
}

TEST(Input, QuickTapStillBeginsBeforeItEnds) {
    EngineHarness engine;
    // Three reports for one finger are dealt out one to a frame, so the fourth frame has none left
    // and the touch rests.
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down}) Input::ReportPointer({kind, 7, {5, 5}});
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
        engine.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    engine.PointerMove({8, 9}, 7);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(3, 4));
}

TEST(Input, LosingTheFocusLetsGoOfEverythingOnce) {
    EngineHarness engine;
    engine.KeyDown(Key::D);
    engine.PointerDown({1, 1});
    engine.PointerDown({2, 2}, 0);
    Input::ReleaseAll();
    engine.PointerUp({1, 1});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    // One release for the mouse and one for the touch; the late release of the mouse adds no
    // third.
    EXPECT_EQ(Input::PointerInputs().size(), 2u);
}

}  // namespace
