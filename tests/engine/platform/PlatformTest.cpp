#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace Engine;

namespace {

struct PlatformTest : testing::Test {
    TempDirectory folder;

    PlatformTest() { Restart(); }

    void Restart() const {
        ResetStatics();
        Application::SetDataFolder(folder.GetPath());
    }
};

TEST_F(PlatformTest, PreferencesAndTheDeviceIdentifierOutliveARestart) {
    const std::string identifier = Application::DeviceIdentifier();
    Preferences::SetFloat("whole", 1);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetInt("count", -4);
    Preferences::SetString("name", "Жар \"bird\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Save();

    Restart();
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7) << "another kind gives the default";
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("count"), -4);
    EXPECT_EQ(Preferences::GetString("name"), "Жар \"bird\"");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Application::DeviceIdentifier(), identifier);
}

TEST_F(PlatformTest, UnreadablePreferencesAreSetAside) {
    const std::string broken = R"({"a": {"int": 1}, "b": {"int": "x"}})";
    folder.Write("preferences.json", broken);
    const LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(File::ReadAllText(folder / "preferences.json.broken"), broken);
}

TEST_F(PlatformTest, FailedSaveKeepsTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("level", 1);
    Preferences::Save();
    const std::string before = File::ReadAllText(folder / "preferences.json");
    {
        const LogCapture log;
        File::SetInterceptor([](FileOperation operation, const Path&) {
            if (operation == FileOperation::Write) throw IOException("The disk is full.");
        });
        Preferences::SetInt("level", 2);
        Preferences::Save();
        File::SetInterceptor({});
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    EXPECT_EQ(File::ReadAllText(folder / "preferences.json"), before);

    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PlatformTest, DataFolderFollowsTheXdgRules) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Application::DefaultDataFolder(), "/data/ostrevan");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Application::DefaultDataFolder(), "/home/player/.local/share/ostrevan");
}

TEST_F(PlatformTest, OnlyWebAddressesReachTheShell) {
    struct Shell final : ISystemShell {
        std::string ClipboardText() override { return {}; }
        void SetClipboardText(const std::string&) override {}
        bool OpenUrl(const std::string&) override { return true; }
    };
    const LogCapture log;
    Application::SetShell(std::make_shared<Shell>());
    EXPECT_TRUE(Application::OpenUrl("https://example.com/terms"));
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", ""})
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
}

}  // namespace
