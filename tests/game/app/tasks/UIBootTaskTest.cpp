/*
 * Runs the boot task that installs the screen system and drives the screens through the task's own
 * operations. The screens here are bound by their entry ids to entries that the fixture adds
 * before the stage starts. A default screen is marked before the task runs, and Settle lets a
 * change of screens finish before it is checked.
 */
#include <memory>

#include <gmock/gmock.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/app/tasks/UIBootTask.h"
#include "infrastructure/ui/screens/DefaultScreenAttribute.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "infrastructure/ui/screens/UIScreen.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "support/panels/PanelStage.h"

namespace {

using namespace Infrastructure;
using testing::IsEmpty;

struct Menu final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Menu"; }
};

struct Battle final : UIScreen<UIBaseScreenLayout> {
    std::string GetEntryId() const override { return "Battle"; }
};

struct UIBootTaskTest : testing::Test, PanelStage {
    UIBootTaskTest() {
        RegisterUIScreensTypes();
        for (const char* id : {"Menu", "Battle"}) AddEntry("UIScreenAsset", id, R"("UIBaseScreenLayout": {})");
        Start();
    }

    // Destroyed before the stage, which is a base class.
    Game::UIBootTask task;
};

TEST_F(UIBootTaskTest, ItsOperationsDriveTheScreensItInstalled) {
    EXPECT_ANY_THROW(task.TryShowDefaultEditor()) << "before it has run";
    // Without autoShow the default screen is known but not shown, so no screen is current after
    // the run.
    DefaultScreenAttribute::Mark<Menu>(/*autoShow=*/false);
    ASSERT_TRUE(task.RunAsync({}).IsCompleted());
    UIScreenDispatcher& screens = Corvantis::ServiceLocator<UIScreenDispatcher>::Require();
    EXPECT_EQ(screens.Current(), nullptr);

    task.TryShowDefaultEditor();
    Settle();
    const Menu& menu = Require(screens.TryGet<Menu>());
    ASSERT_EQ(screens.Current(), &menu);
    EXPECT_TRUE(menu.Active());

    task.AddShowBlockerEditor();
    // A blocker acts at once, without Settle, and so does its removal.
    EXPECT_FALSE(menu.Active());
    task.RemoveShowBlockerEditor();
    EXPECT_TRUE(menu.Active());

    screens.Show<Battle>();
    // Called before the battle screen has settled; the dispatcher still ends at the same menu
    // object as before.
    task.HideEditor();
    Settle();
    EXPECT_EQ(screens.Current(), &menu) << "hiding one falls back to the default";

    task.Dispose();
    Settle();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(UIBootTaskTest, AFreedTaskNoLongerBlocksTheScreens) {
    DefaultScreenAttribute::Mark<Menu>(/*autoShow=*/true);
    // Made on the heap so that it can be freed in the middle of the test.
    auto blocking = std::make_unique<Game::UIBootTask>();
    ASSERT_TRUE(blocking->RunAsync({}).IsCompleted());
    Settle();
    IScreen& menu = Require(Corvantis::ServiceLocator<UIScreenDispatcher>::Require().Current());
    blocking->AddShowBlockerEditor();
    EXPECT_FALSE(menu.Widget().Active());

    // Its blocker was never removed by hand, so freeing the task must lift it. The menu outlives
    // the task and can still be asked.
    blocking.reset();
    EXPECT_TRUE(menu.Widget().Active());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
