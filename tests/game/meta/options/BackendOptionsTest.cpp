/*
 * Checks how launch options and environment variables become the backend's address and a
 * development sign-in. Each test passes arguments through the real command-line parser and applies
 * them, then reads the outcome from BackendSettings and FirebaseAuth, whose state is global. A
 * later launch therefore replaces what an earlier one in the same test set.
 */
#include <gmock/gmock.h>

#include "engine/desktop/CommandLine.h"
#include "engine/platform/Application.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "game/meta/options/BackendOptions.h"
#include "game/meta/remote/BackendSettings.h"
#include "runtime/core/Bytes.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace GameMeta;

namespace {

struct BackendOptionsTest : testing::Test {
    const LogCapture log;

    BackendOptionsTest() {
        // gtest builds the fixture anew for each test, so neither the developer's shell nor an
        // earlier test's setenv decides a result.
        for (const char* name : {"OSTREVAN_BACKEND", "OSTREVAN_DEVICE_ID_KEY", "OSTREVAN_DEV_TOKEN"}) unsetenv(name);
    }

    // Returns void because ASSERT_TRUE needs it; exceptions pass through to the caller's
    // EXPECT_THROW.
    static void Launch(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "game");
        Engine::CommandLine commandLine("A game.");
        BackendOptions options;
        options.AddTo(commandLine);
        ASSERT_TRUE(commandLine.Parse(static_cast<int>(arguments.size()), arguments.data()));
        options.Apply();
    }
};

TEST_F(BackendOptionsTest, TheHostComesFromTheOptionOrElseTheEnvironment) {
    Launch({});
    EXPECT_EQ(BackendSettings::Current().hostPath, "");
    EXPECT_FALSE(FirebaseAuth::InitializeAsync().Result());

    setenv("OSTREVAN_BACKEND", "saves.example.org", 1);
    Launch({});
    EXPECT_EQ(BackendSettings::Current().hostPath, "https://saves.example.org");
    // The variable is still set here, so this also shows that the option wins. The trailing slash
    // is dropped, and plain http is kept for localhost, though refused below for example.org.
    Launch({"--backend", "http://localhost:8080/"});
    EXPECT_EQ(BackendSettings::Current().hostPath, "http://localhost:8080");

    for (const char* host : {"http://example.org", "example.org/api", "a@example.org", "example.org?x", "ftp://a"}) {
        EXPECT_THROW(Launch({"--backend", host}), FormatException) << host;
    }
}

TEST_F(BackendOptionsTest, ADevelopmentTokenSignsInOnlyToThisMachine) {
    // The last two only begin like a local address, so a prefix match would wrongly let them
    // through.
    for (const char* host : {"", "example.org", "localhost.example.org", "127.0.0.1.example.org"}) {
        EXPECT_THROW(Launch({"--dev-token", "t", "--backend", host}), ArgumentException) << host;
    }

    const TempDirectory folder;
    Engine::Application::SetDataFolder(folder.GetPath());
    const std::string key = Base64::Encode(Bytes(32));
    Launch({"--dev-token", "t", "--backend", "127.0.0.1:8443", "--device-id-key", key.c_str()});
    EXPECT_TRUE(FirebaseAuth::InitializeAsync().Result());
    const Task<AuthInfo> signIn = FirebaseAuth::SignInAnonymously();
    // Once the device's identifier is read, on a worker.
    Scheduler::WaitForBackgroundWork();
    // The sign-in completes in this update, so it has to follow the wait and precede reading the
    // result.
    Scheduler::Update();
    EXPECT_EQ(signIn.Result().firebaseToken, "t");
}

}  // namespace
