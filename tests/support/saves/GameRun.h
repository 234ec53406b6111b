#pragma once

#include <optional>
#include <string>

#include "game/meta/local/LocalGameHandler.h"
#include "game/meta/remote/AuthInfo.h"
#include "support/backend/TestBackend.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"
#include "support/engine/EngineHarness.h"
#include "support/saves/SampleSettings.h"

/// One run of the program's meta progress, on a phone with every service. When it goes the process is as new, so the
/// next one on the same folder is a restart.
class GameRun {
    /// Where every run finds its data folder, as a phone keeps an app's at one path: the folder of the run is moved
    /// there while it runs, and a link where it was leads to it. So a run on a copy of a folder, as the restart after a
    /// kill that a test stages, runs where the folder that it was copied from ran, as a restart does.
    class FolderInPlace {
    public:
        explicit FolderInPlace(const Path& dataFolder);
        FolderInPlace(const FolderInPlace&) = delete;
        ~FolderInPlace();
        [[nodiscard]] static Path Place();

    private:
        Path _folder;
    } _folder;
    struct StaticsReset {
        ~StaticsReset();
    } _reset;

public:
    static constexpr const char* DEVICE_ID_KEY = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    /// What the phone's host gives as its own identifier, unless a test sets another.
    static constexpr const char* MACHINE_IDENTIFIER = "5c0ffee0-9d2b-4a11-8e3f-60a1b2c3d4e5";

    /// Boots nothing yet. The game finds the data folder in the same place in every run, whatever folder it is. With a
    /// backend the game knows its address and trusts it, and waits minutes for an answer.
    explicit GameRun(const Path& dataFolder, const TestBackend* backend = nullptr);

    /// Makes the handler, and runs frames until it has loaded the saves or failed to.
    GameRun& Start();
    /// Runs the anonymous flow and the start-up that follows it.
    GameMeta::AuthInfo SignIn();
    /// Runs frames until no start-up, flush or sign-in is under way.
    void Settle();
    /// Runs frames, without waiting for a request, until the backend has had more than `requests`; throws after a
    /// minute without.
    static void StepUntilRequested(const TestBackend& backend, size_t requests);

    /// Sends a change of the coins. An urgent one is flushed at once, together with its batch.
    static bool Earn(int coins);
    static bool EarnUrgently(int coins);
    /// The coins beyond those of a new player: in the holder's model, or in another.
    [[nodiscard]] static int Earned();
    [[nodiscard]] static int Earned(const Ostrevan::GameModel& model);

    /// A file of the cache folder; none when it is absent.
    [[nodiscard]] static std::optional<std::string> Read(const Path& name);
    /// The lines beside a list, as `OfflineCache.list`: those that join it and those that wait; none where neither
    /// file is there.
    [[nodiscard]] static std::optional<std::string> ReadBeside(const std::string& list);
    /// The stored version tag, and the name of the online list, which the tag's file holds on its next line; each none
    /// where it is absent.
    [[nodiscard]] static std::optional<std::string> StoredTag();
    [[nodiscard]] static std::optional<std::string> ListName();

    LogCapture log;
    FakeDevice device;
    SampleSettings settings;
    std::optional<GameMeta::LocalGameHandler> handler;
    std::optional<EngineHarness> engine;
};
