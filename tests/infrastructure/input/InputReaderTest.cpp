/*
 * Drives the desktop and mobile input readers with simulated pointer events and checks the taps,
 * swipes and double taps they raise. Watch hooks a reader's events and writes taps and swipes as
 * text into one list, so a test compares kind and order together, while double taps go into a
 * running count. The mapping from swipe delta to direction is checked by itself, without a reader.
 */
#include <gmock/gmock.h>

#include "generic/events/EngineEventHandler.h"
#include "infrastructure/input/DesktopInputReader.h"
#include "infrastructure/input/MobileInputReader.h"
#include "runtime/core/Text.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;

namespace {

class InputReader : public testing::Test {
protected:
    InputReader() { Generic::EngineEventHandler::Initialize(); }

    void Watch(IInputReader& reader) {
        reader.Tapped.Add(
            [this](const TapInfo& tap) { seen.push_back(Text::Format("{0} {1}", tap.touchPhase, tap.fingerId)); });
        reader.Swiped.Add([this](const SwipeInfo& swipe) { seen.push_back(swipe.ToString()); });
        reader.DoubleTapped.Add([this] { ++doubleTaps; });
    }

    std::vector<std::string> seen;
    int doubleTaps = 0;
    EngineHarness engine;
};

}  // namespace

TEST_F(InputReader, TheMouseReportsEveryFrameOfAPressUntilDisposed) {
    DesktopInputReader reader;
    Watch(reader);
    engine.PointerMove({5, 5});
    engine.PointerDown({10, 10});
    // The delta runs from the press at (10, 10), so it is (3, 4); the hover to (5, 5) before the
    // press adds no entry. The step after it, without movement, gives Stationary.
    engine.PointerMove({13, 14});
    engine.Step();
    EXPECT_TRUE(reader.Holding());
    engine.PointerUp({13, 14});
    EXPECT_THAT(seen, ElementsAre("Began -1", "Moved -1",
                                  "Swipe info - Position: [(13.00, 14.00)] Delta: [(3.00, 4.00)] Touch Count: [0]",
                                  "Stationary -1", "Ended -1"));

    seen.clear();
    // The press goes straight into Input with no frame stepped here before the release, and both
    // phases must still come out.
    Input::ReportPointer({.kind = PointerInput::Kind::Down});
    engine.PointerUp({0, 0});
    EXPECT_FALSE(reader.Holding());
    reader.Dispose();
    engine.Click({0, 0});
    EXPECT_THAT(seen, ElementsAre("Began -1", "Ended -1"));
}

TEST_F(InputReader, PressesPairUpWithinHalfASecond) {
    DesktopInputReader reader;
    Watch(reader);
    const struct {
        float pause;
        // A running total, not a count per press. The press after 0.4 s completes a pair and the
        // next starts afresh, so the total stays 1. After 0.55 s it is too late to pair, but that
        // press opens the pair closed 0.1 s later.
        int doubleTaps;
    } presses[] = {{0, 0}, {0.4f, 1}, {0, 1}, {0.55f, 1}, {0.1f, 2}};
    for (const auto& press : presses) {
        engine.Run(press.pause);
        engine.Click({0, 0});
        EXPECT_EQ(doubleTaps, press.doubleTaps) << press.pause;
    }
}

TEST_F(InputReader, OnlyTheFirstFingerCounts) {
    MobileInputReader reader;
    Watch(reader);
    engine.PointerDown({0, 0}, 7);
    engine.PointerDown({50, 50}, 8);
    engine.PointerMove({0, 2}, 7);
    // Finger 8 raises no entry of its own and makes no double tap with finger 7; it shows just in
    // the touch count of 2.
    EXPECT_THAT(seen, ElementsAre("Began 7", "Stationary 7", "Moved 7",
                                  "Swipe info - Position: [(0.00, 2.00)] Delta: [(0.00, 2.00)] Touch Count: [2]"));
    EXPECT_EQ(doubleTaps, 0);
}

TEST(SwipeInfo, HasADirectionOnlyNearAnAxis) {
    using enum SwipeDirection;
    // (3, 4) is too diagonal to have a direction, while a ratio of 1 to 4 is near enough to the
    // axis.
    const std::pair<Vec2, SwipeDirection> cases[] = {{{3, 4}, None},  {{1, 4}, Up},     {{-1, -4}, Down},
                                                     {{-4, 1}, Left}, {{4, -1}, Right}, {{0, 0}, None}};
    for (const auto& [delta, direction] : cases) {
        EXPECT_EQ(SwipeInfoExt::ToDirection({.delta = delta}), direction) << delta.x << ", " << delta.y;
    }
}
