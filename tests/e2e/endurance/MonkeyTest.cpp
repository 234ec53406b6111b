/*
 * Plays the game with random input until a number of frames has passed, and stops at the first
 * reported error or when the texts on screen stay unchanged for too long. Each round of the loop
 * performs one act, then looks at the errors, the texts and the game's mode. Every choice draws
 * from the one seeded generator, so adding, dropping or reordering a draw changes all that follows
 * for the same seed.
 */
#include <array>
#include <cstdlib>
#include <set>

#include <fmt/ranges.h>

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/core/PointerEvents.h"
#include "game/client/GameService.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"

using namespace Engine;

namespace {

// An unset variable gives the fallback; one that is set but does not parse throws from value().
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Text::TryParse<int>(text).value() : fallback;
}

/// Does at random whatever a player or their desktop can do. For a long run, set MONKEY_FRAMES and MONKEY_SEED.
class Monkey : public GameTest {
protected:
    /// A screen that reads the same for this long has no way out.
    static constexpr int MAX_FRAMES_STUCK = 2500;

    // One roll runs through rising bounds, so a branch's share is the gap to the bound before: 63
    // is past 62 but below 76 and goes to a key, which gives keys 14 in 100.
    void Act() {
        const int roll = _random.Range(0, 100);
        if (roll < 35) return TapControl();
        if (roll < 50) return Frames().Click(AnyPoint());
        if (roll < 62) return Drag();
        if (roll < 76) return PressOrReleaseKey();
        if (roll < 80) return Scroll();
        if (roll < 82)
            return Screen::ReportSize(Pick(std::array<IVec2, 4>{{{540, 960}, {1080, 2340}, {1280, 720}, {200, 150}}}));
        // Flips the focus, so a loss lasts through the acts that follow until a later roll lands
        // here.
        if (roll < 84) return Application::ReportFocus(!Application::IsFocused());
        if (roll < 88) return Frames().Step(1.f / 3);
        Frames().StepFrames(_random.Range(1, 40), FRAME);
    }

private:
    template <class Items>
    typename Items::value_type Pick(const Items& items) {
        // The upper bound is exclusive, so the index fits; the items must not be empty.
        return At(items, _random.Range(0, CountOf(items)));
    }

    Vec2 AnyPoint() {
        // Drawn in its own statement: the order in which arguments are evaluated is unspecified,
        // and one seed could give different points under different compilers.
        const float x = _random.Range(0.f, 1.f);
        return Vec2(x, _random.Range(0.f, 1.f)) * Vec2(Screen::Size());
    }

    /// Blind taps would seldom get far.
    Vec2 PointOnAnyControl() {
        const std::vector<IPointerClickHandler*> controls = Scenes::FindComponents<IPointerClickHandler>();
        if (controls.empty()) return AnyPoint();
        // The handler must also be a Component, or the cast throws, and needs a RectTransform.
        return dynamic_cast<Component&>(*Pick(controls)).GetComponent<RectTransform>()->ScreenRect().Center();
    }

    void TapControl() {
        const Vec2 point = PointOnAnyControl();
        // One time in four the same point is tapped twice, even if the first tap moved the
        // control.
        for (int taps = Pick(std::array{1, 1, 1, 2}); taps > 0; --taps) Frames().Click(point);
    }

    /// The finger may stay down while other things happen.
    void Drag() {
        const int finger = _random.Range(0, 2);
        // A finger already down is lifted instead, so two calls for finger 1 make one press and
        // one release.
        if (_fingersDown.erase(finger)) return Frames().PointerUp(AnyPoint(), finger);
        _fingersDown.insert(finger);
        Frames().PointerDown(AnyPoint(), finger);
        for (int moves = _random.Range(0, 6); moves > 0; --moves) Frames().PointerMove(AnyPoint(), finger);
    }

    void PressOrReleaseKey() {
        const Key key = Pick(std::array{Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Escape, Key::Return});
        // Asks the input itself whether the key is held, so a key stays down across acts until it
        // is picked again.
        Input::GetKey(key) ? Frames().KeyUp(key) : Frames().KeyDown(key);
    }

    void Scroll() {
        const Vec2 point = AnyPoint();
        Frames().Scroll(point, {0, _random.Range(-5.f, 5.f)});
    }

    Random _random{static_cast<uint64_t>(FromEnvironment("MONKEY_SEED", 1))};
    std::set<int> _fingersDown;
};

TEST_F(Monkey, FindsNoFaultAndNoDeadEnd) {
    Launch();
    const int frames = FromEnvironment("MONKEY_FRAMES", 6000);
    std::vector<std::string> lastTexts;
    int64_t lastChange = 0;
    std::set<Game::GameMode> modesSeen;

    while (Time::FrameCount() < frames) {
        Act();
        // The message shows the texts from before this act, as they are read again only below.
        ASSERT_THAT(Errors(), testing::IsEmpty())
            << "in frame " << Time::FrameCount() << ": " << fmt::to_string(fmt::join(lastTexts, " | "));
        if (std::vector<std::string> texts = UI().Texts(); texts != lastTexts) {
            lastTexts = std::move(texts);
            lastChange = Time::FrameCount();
        }
        // If the texts last changed in frame 1000, this fails from frame 3500 on.
        ASSERT_LT(Time::FrameCount() - lastChange, MAX_FRAMES_STUCK) << fmt::to_string(fmt::join(lastTexts, " | "));
        if (const auto* service = Corvantis::ServiceLocator<Game::GameService>::Instance())
            modesSeen.insert(service->Mode());
    }
    // Guards against a run that passes without ever leaving its first mode; further modes are
    // allowed.
    EXPECT_THAT(modesSeen, testing::IsSupersetOf({Game::GameMode::None, Game::GameMode::Core}));
}

}  // namespace
