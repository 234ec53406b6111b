/*
 * Exercises application services through their static front ends: saved values, scene switching,
 * the options behind version and store links, and the in-app review. The save and scene tests
 * stand alone, while AppManagementTest installs its own content, managers and shell before each
 * test. A review request then runs against a fake device, and its outcome is read from the
 * captured log and from the addresses that the shell was asked to open.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "infrastructure/app/AppManager.h"
#include "infrastructure/app/GameSceneManager.h"
#include "infrastructure/app/GooglePlayInAppReview.h"
#include "infrastructure/app/LocalSave.h"
#include "infrastructure/content/ContentManager.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using namespace Infrastructure;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(LocalSave, KeepsNumbersAsSuchAndTheRestAsJson) {
    const DateTime moment = *DateTime::TryParse("2024-05-06T07:08:09.25Z");
    LocalSave::Save("volume", 0.5f);
    LocalSave::Save("asked", moment);
    LocalSave::Save("muted", true);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(LocalSave::Load("asked", DateTime()).ToString(), moment.ToString());
    EXPECT_EQ(Preferences::GetString("muted"), "true");
    // A value of another shape throws; the default only stands in for a missing key.
    EXPECT_THROW((void)LocalSave::Load("muted", DateTime()), JsonException);

    LocalSave::Clear("asked");
    EXPECT_EQ(LocalSave::Load("asked", DateTime()), DateTime());
    EXPECT_FALSE(LocalSave::Has("asked"));
}

TEST(GameSceneManager, StacksSubScenesAndCallsBackAtOnceWithNothingToDo) {
    EngineHarness engine;
    for (const SceneType scene : EnumValues<SceneType>()) {
        engine.WriteContent("scenes/" + EnumName(scene) + ".scene.json", "{}");
    }
    int callbacks = 0;
    const Action count = [&callbacks] { ++callbacks; };
    for (const SceneType scene : EnumValues<SceneType>()) {
        GameSceneManager::LoadSceneAsync(scene, count);
        engine.Step();
    }
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(Scenes::IsLoaded("AuthScene"));

    GameSceneManager::LoadSceneAsync(SceneType::MainScene, count);
    GameSceneManager::UnLoadSceneAsync(SceneType::AuthScene, count);
    GameSceneManager::UnLoadSceneAsync(SceneType::EmptySubScene, count);
    // Two of the three calls have nothing to do, since MainScene is still loaded and AuthScene is
    // not, so 3 + 2 = 5 at once. Unloading EmptySubScene takes until the next step, and so does
    // the return to MainScene.
    EXPECT_EQ(callbacks, 5);
    EXPECT_EQ(Scenes::Active().Name(), "EmptySubScene");

    engine.Step();
    EXPECT_EQ(callbacks, 6);
    EXPECT_EQ(Scenes::Active().Name(), "MainScene");
}

struct Browser final : ISystemShell {
    std::vector<std::string> opened;

    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

struct OptionsConfigurer final : IContentConfigurer {
    // The configurer hands out only the address of this entry, so it has to outlive whoever reads
    // the options.
    SingleContentEntry<AppOptions> entry{{57, {{StorePlatform::GooglePlay, "https://store.example/game"}}}};

    Task<ContentEntries> ConfigureAsync(CancellationToken) override { co_return {&entry}; }
};

class AppManagementTest : public testing::Test {
protected:
    AppManagementTest() {
        const auto content = std::make_shared<ContentManagementSystem>(std::make_shared<OptionsConfigurer>());
        content->InitializeAsync().Result();
        ContentManager::Initialize(content);
        AppManager::Initialize(std::make_shared<AppManagement>());
        InAppReviewManager::Initialize(std::make_shared<GooglePlayInAppReview>());
        Application::SetShell(browser);
    }

    // Members are built before the constructor body runs, so the browser exists when it becomes
    // the shell.
    LogCapture log;
    FakeDevice device;
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
};

TEST_F(AppManagementTest, AnswersFromItsOptions) {
    EXPECT_EQ(AppManager::Version(), Application::Version() + " (57)");
    // Only Google Play has a link in the options; a platform without one gives an empty string,
    // not an error.
    EXPECT_EQ(AppManager::GetReviewLink(StorePlatform::AppStore), "");
}

TEST_F(AppManagementTest, OnlyAFailedReviewThatAllowsItOpensTheStorePage) {
    InAppReviewManager::RequestReview(true);
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre(EndsWith("Native launch result (without error): IsSuccessful - True, IsDone - True")));

    device.review->launch = TaskFromResult(ReviewErrorCode::ErrorLaunchingFlow);
    InAppReviewManager::RequestReview(false);
    EXPECT_THAT(browser->opened, IsEmpty());

    const TaskCompletionSource<ReviewFlow> flow;
    device.review->flow = flow.GetTask();
    InAppReviewManager::RequestReview(false);
    // Arrives while the previous request still waits for its flow. The two share one failure, with
    // one warning and one opened page, and it is enough that the second allows the page.
    InAppReviewManager::RequestReview(true);
    flow.TrySetResult(ReviewFlow{ReviewErrorCode::StoreNotFound});
    EXPECT_THAT(browser->opened, ElementsAre("https://store.example/game"));
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(EndsWith("Native launch errorCode: ErrorLaunchingFlow"),
                                                             EndsWith("Native request errorCode: StoreNotFound")));
}

}  // namespace
