#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"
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

    /// As a frame would, once the worker is done.
    static std::string Settled(const Task<std::string>& task) {
        Scheduler::WaitForBackgroundWork();
        Scheduler::Update();
        return task.Result();
    }
};

TEST_F(PlatformTest, PreferencesAndTheDeviceIdentifierOutliveARestart) {
    const std::string identifier = Settled(Application::DeviceIdentifier());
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
    EXPECT_EQ(Settled(Application::DeviceIdentifier()), identifier);
}

// Two that ask before the file is made share the one that is made; one that is no identifier is replaced.
TEST_F(PlatformTest, TheDeviceIdentifierIsMadeOnceAndAFileThatHoldsNoneIsReplaced) {
    const struct {
        const char* name;
        std::optional<std::string> stored;
        bool isKept;
        size_t warnings;
    } cases[] = {
        {"none", std::nullopt, false, 0},
        {"an identifier on a line", "0f8fad5b-d9cb-469f-a165-70867728950e\n", true, 0},
        {"no identifier", "0f8fad5b-d9cb", false, 0},
        {"far too long", std::string(5000, '0'), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        File::DeleteDirectory(folder.GetPath());
        Restart();
        if (c.stored) folder.Write("device-id", *c.stored);
        const LogCapture log;
        const Task<std::string> first = Application::DeviceIdentifier();
        const Task<std::string> second = Application::DeviceIdentifier();
        const std::string identifier = Settled(first);

        EXPECT_EQ(second.Result(), identifier);
        EXPECT_EQ(File::ReadAllText(folder / "device-id"), c.isKept ? *c.stored : identifier);
        if (c.isKept) EXPECT_EQ(identifier + '\n', *c.stored);
        EXPECT_FALSE(File::Exists(folder / "device-id.tmp"));
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), c.warnings);
        Restart();
        EXPECT_EQ(Settled(Application::DeviceIdentifier()), identifier);
    }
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
