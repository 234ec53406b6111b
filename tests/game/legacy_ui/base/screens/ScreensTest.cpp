/*
 * Checks the life cycle of screens under a ScreenRoot, the helper that opens them from buttons,
 * and the loading panel. ShopScreen writes each hook it receives to a log shared with the fixture,
 * and message subscribers write to the same log, so one string shows the order of hooks and
 * announcements together.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "corvantis/messaging/Messenger.h"
#include "game/legacy_ui/base/screens/LoadingPanel.h"
#include "game/legacy_ui/base/screens/OpenScreenHelper.h"
#include "game/legacy_ui/base/screens/ScreenRoot.h"
#include "game/messages/Messages.h"
#include "support/engine/EngineHarness.h"

using namespace Corvantis;
using namespace Engine;
using namespace Generic;

namespace {

class ShopScreen final : public BaseScreenOf<ShopScreen> {
public:
    explicit ShopScreen(std::string& log) : _log(log) {}

    [[nodiscard]] std::string_view ScreenId() const override { return "ShopScreen"; }
    using BaseScreen::ForceShow;

private:
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnInitialize() override { Note("init"); }
    void OnLateInitialize() override { Note("late"); }
    void OnDeInitialize() override { Note("deinit"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }

    // Uses the object's name, since all instances share one screen id.
    void Note(std::string_view step) const { _log += fmt::format("{}:{} ", Name(), step); }

    std::string& _log;
};

class Screens : public testing::Test {
protected:
    Screens() { Messenger::Initialize(std::make_shared<MessengerHub>()); }

    ShopScreen& AddScreen(std::string name) {
        SceneObject& object = SceneObject::Create(std::move(name), &root.GetTransform());
        // Must come before the component is added, or the screen would be enabled at once and log
        // it.
        object.SetActive(false);
        return object.AddComponent<ShopScreen>(log);
    }
    // Empties the log as well, so the next check sees only later steps.
    std::string TakeLog() { return std::exchange(log, ""); }

    // Declared before the engine so that it is destroyed after it, because the screens hold a
    // reference to this string.
    std::string log;
    EngineHarness engine;
    ScreenRoot& root = SceneObject::Create("Root").AddComponent<ScreenRoot>();
};

TEST_F(Screens, AreInitializedAndEndedEvenIfNeverShown) {
    AddScreen("a");
    ShopScreen& b = AddScreen("b");
    root.Initialize();
    // The late pass begins only after every screen has had its first one. Both screens have the
    // same type, and the locator keeps the last, b.
    EXPECT_EQ(TakeLog(), "a:init b:init a:late b:late ");
    EXPECT_EQ(ServiceLocator<ShopScreen>::Instance(), &b);

    // Added after the root was initialized, so it gets no deinit either.
    AddScreen("uninitialized");
    Destroy(root.GetSceneObject());
    engine.Step();
    EXPECT_EQ(TakeLog(), "a:deinit b:deinit ");
    EXPECT_EQ(ServiceLocator<ShopScreen>::Instance(), nullptr);
}

TEST_F(Screens, SwitchThenAnnounceThenRunTheirHook) {
    const auto shows = Messenger::SubscribeScoped<ShowScreenMessage>(
        [this](const ShowScreenMessage& message) { log += "+" + message.id + " "; });
    const auto hides = Messenger::SubscribeScoped<HideScreenMessage>(
        [this](const HideScreenMessage& message) { log += "-" + message.id + " "; });
    ShopScreen& screen = AddScreen("a");

    screen.Show();
    screen.Show();
    EXPECT_EQ(TakeLog(), "a:enable +ShopScreen a:show ");
    // Forcing runs the show hook again, without enabling or announcing anything.
    screen.ForceShow();
    EXPECT_EQ(TakeLog(), "a:show ");
    screen.Hide();
    screen.Hide();
    EXPECT_EQ(TakeLog(), "a:disable -ShopScreen a:hide ");

    // Under an inactive root the screen cannot become enabled, yet the message and the hook still
    // come.
    root.GetSceneObject().SetActive(false);
    screen.Show();
    EXPECT_EQ(TakeLog(), "+ShopScreen a:show ");
}

TEST_F(Screens, OpenerShowsTheRegisteredScreenUntilItIsDestroyed) {
    ShopScreen& screen = AddScreen("a");
    root.Initialize();
    auto& button = SceneObject::Create().AddComponent<ButtonHelper>();
    auto opener = std::make_unique<OpenScreenHelper<ShopScreen>>();
    opener->buttons = {button};
    SceneObject& holder = SceneObject::Create();
    holder.AddComponent(std::move(opener));

    button.OnPointerClick({});
    EXPECT_TRUE(screen.GetSceneObject().ActiveSelf());

    // Hidden first, so that a click still reaching the destroyed helper would be noticed.
    screen.Hide();
    DestroyImmediate(holder);
    button.OnPointerClick({});
    EXPECT_FALSE(screen.GetSceneObject().ActiveSelf());
}

TEST_F(Screens, LoadingPanelCountsShowsAndHides) {
    SceneObject& object = SceneObject::Create();
    object.SetActive(false);
    auto& panel = object.AddComponent<LoadingPanel>();

    std::string shown;
    // The count goes 1, 2, 1, 0, -1, 0, 1 and the panel shows only above 0. A surplus Hide is
    // therefore remembered and cancels the next Show.
    for (const char call : std::string_view("++---++")) {
        call == '+' ? panel.Show() : panel.Hide();
        shown += object.ActiveSelf() ? '#' : '.';
    }
    EXPECT_EQ(shown, "###...#");
}

}  // namespace
