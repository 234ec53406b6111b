#include <array>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/Json.h"
#include "runtime/tasks/Scheduler.h"
#include "support/core/BindMount.h"
#include "support/core/FullDisk.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace Engine;

namespace {

/// A machine's identifier as a host gives it.
constexpr const char* THIS_MACHINE = "3d1219c7-c4c5-404a-aa1f-6d2a48adfda4";

struct PlatformTest : testing::Test {
    TempDirectory folder;

    PlatformTest() { Restart(); }

    void Restart() const {
        ResetStatics();
        Application::SetDataFolder(folder.GetPath());
        Application::SetMachineIdentifier([] { return std::string(THIS_MACHINE); });
    }

    /// As a frame would, once the worker is done.
    template <class T>
    static T Settled(const Task<T>& task) {
        Settle();
        return task.Result();
    }

    /// Each file of the folder, by its name, with what it holds.
    static std::map<std::string, std::string> FilesIn(const Path& dataFolder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
            files[entry.path().filename().string()] = File::ReadAllText(entry.path());
        return files;
    }

    /// The place of the folder, as its path is spelled, as a start there finds it on a machine whose host gives
    /// `machine`.
    static Application::Place PlaceOn(const std::optional<std::string>& machine, const Path& dataFolder) {
        ResetStatics();
        Application::SetDataFolder(dataFolder);
        Application::SetMachineIdentifier([machine] { return machine; });
        return Settled(Application::DataFolderPlace());
    }

    static void Settle() {
        Scheduler::WaitForBackgroundWork();
        Scheduler::Update();
    }

    /// The level that the file in the folder holds.
    static int64_t StoredLevel(const Path& folder) {
        const Json json = Json::Parse(File::ReadAllText(folder / "preferences.json"));
        return Require(Require(json.Find("level"), "level").Find("int"), "its kind").AsInteger();
    }
};

/// Holds each write of the preferences where it begins, until it is let go, and notes the folder of each and whether
/// the main thread made it.
class HeldWrites {
public:
    struct Write {
        Path folder;
        bool isOnMainThread = false;
        bool operator==(const Write&) const = default;
        friend void PrintTo(const Write& write, std::ostream* out) {
            *out << write.folder.filename() << (write.isOnMainThread ? " on the main thread" : " on a worker");
        }
    };

    HeldWrites() {
        File::SetInterceptor([this, main = std::this_thread::get_id()](FileOperation operation, const Path& path) {
            if (operation != FileOperation::Write || path.filename() != "preferences.json.tmp") return;
            std::unique_lock lock(_mutex);
            _writes.push_back({path.parent_path(), std::this_thread::get_id() == main});
            _changed.notify_all();
            _changed.wait(lock, [this] { return !_isHolding; });
        });
    }
    HeldWrites(const HeldWrites&) = delete;
    ~HeldWrites() {
        LetGo();
        File::SetInterceptor({});
    }

    void WaitForWrites(size_t count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _writes.size() >= count; });
    }

    void LetGo() {
        const std::scoped_lock lock(_mutex);
        _isHolding = false;
        _changed.notify_all();
    }

    [[nodiscard]] std::vector<Write> All() {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isHolding = true;
    std::vector<Write> _writes;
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

// A folder takes the place where it first runs for its home, as does a folder of an earlier version, which kept no
// record of one. A copy of it on another machine, or in another place, is away from home, in the same place at every
// start there, which writes nothing; put back at home it is at home again.
TEST_F(PlatformTest, AFolderIsAtHomeWhereItFirstRanAndACopyElsewhereIsNot) {
    const std::string a = THIS_MACHINE;
    const std::string b = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const TempDirectory elsewhere;

    const Application::Place home = PlaceOn(a, folder.GetPath());
    EXPECT_TRUE(home.isHome);
    EXPECT_EQ(PlaceOn(a, folder.GetPath()).digest, home.digest);
    EXPECT_TRUE(PlaceOn(a, folder.GetPath()).isHome);

    std::filesystem::copy(folder.GetPath(), elsewhere.GetPath(), std::filesystem::copy_options::recursive);
    const auto before = std::pair(FilesIn(folder.GetPath()), FilesIn(elsewhere.GetPath()));
    std::vector<Guid> places{home.digest};
    for (const auto& [machine, dataFolder, where] : {std::tuple(b, folder.GetPath(), "on another machine"),
                                                     std::tuple(a, elsewhere.GetPath(), "in another place")}) {
        SCOPED_TRACE(where);
        const Application::Place away = PlaceOn(machine, dataFolder);
        EXPECT_FALSE(away.isHome);
        EXPECT_EQ(PlaceOn(machine, dataFolder).digest, away.digest);
        EXPECT_FALSE(PlaceOn(machine, dataFolder).isHome);
        places.push_back(away.digest);
    }
    EXPECT_EQ(std::pair(FilesIn(folder.GetPath()), FilesIn(elsewhere.GetPath())), before);
    EXPECT_EQ(std::set(places.begin(), places.end()).size(), 3u);
    EXPECT_TRUE(PlaceOn(a, folder.GetPath()).isHome) << "put back";

    std::filesystem::remove(elsewhere / "home-place");
    EXPECT_TRUE(PlaceOn(a, elsewhere.GetPath()).isHome) << "of an earlier version";
    for (const auto& [name, text] : FilesIn(folder.GetPath())) EXPECT_THAT(text, testing::Not(testing::HasSubstr(a)));

    // Moved aside, with a copy put back where it ran: the copy is at home there, and the folder moved is not.
    const TempDirectory aside;
    std::filesystem::rename(folder.GetPath(), aside / "moved");
    std::filesystem::copy(aside / "moved", folder.GetPath(), std::filesystem::copy_options::recursive);
    EXPECT_TRUE(PlaceOn(a, folder.GetPath()).isHome) << "the copy put back";
    EXPECT_FALSE(PlaceOn(a, aside / "moved").isHome) << "the folder moved aside";
}

// A bind mount shows the folder at a second path at once: there it is at home too, in the same place, on its own
// machine alone. What fails to keep the record by which it is told there costs nothing else.
TEST_F(PlatformTest, AFolderThatItsHomesPathShowsIsAtHomeAtAnotherPath) {
    const TempDirectory mountPoint;
    const Application::Place home = PlaceOn(THIS_MACHINE, folder.GetPath());
    {
        const BindMount mount(folder.GetPath(), mountPoint.GetPath());
        if (mount.Failure()) GTEST_SKIP() << *mount.Failure();
        const Application::Place shown = PlaceOn(THIS_MACHINE, mountPoint.GetPath());
        EXPECT_TRUE(shown.isHome);
        EXPECT_EQ(shown.digest, home.digest);
        EXPECT_FALSE(PlaceOn("0f8fad5b-d9cb-469f-a165-70867728950e", mountPoint.GetPath()).isHome)
            << "on another machine";
        EXPECT_EQ(PlaceOn(THIS_MACHINE, folder.GetPath()).digest, home.digest) << "back at its own path";
    }

    std::filesystem::remove(folder / "home-path");
    Restart();
    const LogCapture log;
    const FullDisk disk(folder.GetPath(), "home-path");
    EXPECT_TRUE(Settled(Application::DataFolderPlace()).isHome) << "on a full disk";
    EXPECT_THAT(log.Messages(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr("is not kept")));
}

// A trailing separator, a `.` or a `..` in the path, or a link that leads to the folder spell the same place. A record
// of the home that an earlier version made digests the path as it was given, which stays home as it is given so, also
// where that path has become a link.
TEST_F(PlatformTest, OneFolderIsOnePlaceHoweverItsPathIsSpelled) {
    const TempDirectory links;
    const Path link = links / "link";
    std::filesystem::create_directory_symlink(folder.GetPath(), link);
    File::CreateDirectory(folder / "inside");
    const Path spellings[] = {folder.GetPath(), folder.GetPath().string() + "/",
                              folder.GetPath() / "." / "inside" / "..", link, link.string() + "/."};
    const Application::Place home = PlaceOn(THIS_MACHINE, folder.GetPath());
    for (const Path& spelled : spellings) {
        SCOPED_TRACE(spelled.string());
        const Application::Place place = PlaceOn(THIS_MACHINE, spelled);
        EXPECT_EQ(place.digest, home.digest);
        EXPECT_TRUE(place.isHome);
    }

    // As an earlier version recorded the path that it was given: here the folder's own, later a link that leads to it.
    const TempDirectory root;
    const Path given = root / "given";
    const Path moved = root / "moved";
    File::CreateDirectory(given);
    ASSERT_TRUE(PlaceOn(THIS_MACHINE, given).isHome);
    const std::string record = File::ReadAllText(given / "home-place");
    std::filesystem::rename(given, moved);
    std::filesystem::create_directory_symlink(moved, given);
    const Application::Place place = PlaceOn(THIS_MACHINE, given);
    EXPECT_TRUE(place.isHome);
    EXPECT_EQ(place.digest, PlaceOn(THIS_MACHINE, moved).digest);
    EXPECT_EQ(File::ReadAllText(moved / "home-place"), record) << "kept as it is";
    EXPECT_TRUE(PlaceOn(THIS_MACHINE, moved).isHome) << "the path that the link leads to shows the same folder";
}

// Where the host gives no identifier, the place is the folder's alone, which a copy restored in the same folder shares;
// that is told once a run, however often the place is asked for, also where the record of the home failed to be
// written, as on a full disk, and is tried again.
TEST_F(PlatformTest, APlaceWithoutAMachineIdentifierIsToldOnceAndAFailedLookIsTriedAgain) {
    ResetStatics();
    Application::SetDataFolder(folder.GetPath());
    const LogCapture log;
    bool isDiskFull = true;
    File::SetInterceptor([&isDiskFull](FileOperation operation, const Path& path) {
        if (isDiskFull && operation == FileOperation::Write && path.filename() == "home-place.tmp")
            throw IOException("The disk is full.");
    });
    const Task<Application::Place> failed = Application::DataFolderPlace();
    Settle();
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    isDiskFull = false;
    const Application::Place place = Settled(Application::DataFolderPlace());
    File::SetInterceptor({});
    EXPECT_TRUE(place.isHome);
    EXPECT_EQ(Settled(Application::DataFolderPlace()).digest, place.digest);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr("gives no identifier of its own that no backup carries")));

    EXPECT_EQ(PlaceOn("", folder.GetPath()).digest, place.digest) << "an empty one is none";
    EXPECT_NE(PlaceOn(THIS_MACHINE, folder.GetPath()).digest, place.digest);
}

// Whatever stands where the identifier or the record of the home should be, and holds none, is replaced, and what no
// file can be, as a folder, is set aside, so that neither fails every start.
TEST_F(PlatformTest, AnIdentifiersFileThatHoldsNoneIsReplacedAndAFolderThereIsSetAside) {
    const struct {
        const char* name;
        std::function<void(const Path&)> put;
        bool isSetAside;
    } cases[] = {
        {"no identifier", [](const Path& file) { File::WriteAllText(file, "0f8fad5b-d9cb"); }, false},
        {"far too long", [](const Path& file) { File::WriteAllText(file, std::string(5000, '0')); }, false},
        {"a folder", [](const Path& file) { File::CreateDirectory(file / "inside"); }, true},
        {"a folder, where one was set aside before",
         [](const Path& file) {
             File::CreateDirectory(Path(file).concat(".bad") / "inside");
             File::CreateDirectory(file / "inside");
         },
         true},
        {"a link that leads nowhere", [](const Path& file) { std::filesystem::create_symlink("nowhere", file); }, true},
    };
    for (const std::string name : {"device-id", "home-place"}) {
        for (const auto& c : cases) {
            // The identifier's own test has the others.
            if (name == "device-id" && !c.isSetAside) continue;
            SCOPED_TRACE(name + ", " + c.name);
            File::DeleteDirectory(folder.GetPath());
            Restart();
            c.put(folder / name);
            const LogCapture log;
            const std::string identifier = name == "device-id"
                                               ? Settled(Application::DeviceIdentifier())
                                               : Settled(Application::DataFolderPlace()).digest.ToString();
            EXPECT_EQ(File::ReadAllText(folder / name), identifier);
            EXPECT_EQ(File::IsTaken(folder / (name + ".bad")), c.isSetAside);
            EXPECT_EQ(log.Messages(LogLevel::Warning).size(), c.name == std::string("no identifier") ? 0u : 1u);
            if (name == "home-place") EXPECT_TRUE(Settled(Application::DataFolderPlace()).isHome);
        }
    }
}

// What stands where the identifier or the preferences are written first, a folder or a link, would otherwise fail every
// write of them, and a link would have the write go where it leads.
TEST_F(PlatformTest, WhatStandsInTheWayOfTheIdentifiersAndThePreferencesWriteIsSetAside) {
    const std::pair<const char*, std::function<void(const Path&)>> obstacles[] = {
        {"a folder", [](const Path& at) { File::CreateDirectory(at / "in it"); }},
        {"a link that leads nowhere", [this](const Path& at) { std::filesystem::create_symlink(folder / "gone", at); }},
        {"a link to a file", [this](const Path& at) { std::filesystem::create_symlink(folder / "theirs", at); }},
    };
    constexpr std::array REPLACEMENTS{"device-id.tmp", "preferences.json.tmp"};
    for (const auto& [what, put] : obstacles) {
        SCOPED_TRACE(what);
        File::DeleteDirectory(folder.GetPath());
        Restart();
        const Path theirs = folder.Write("theirs", "not the game's");
        std::vector<std::filesystem::file_type> kinds;
        for (const char* name : REPLACEMENTS) {
            put(folder / name);
            kinds.push_back(std::filesystem::symlink_status(folder / name).type());
        }
        const LogCapture log;
        const std::string identifier = Settled(Application::DeviceIdentifier());
        Preferences::SetInt("level", 1);
        Preferences::Save();
        Settle();

        EXPECT_EQ(File::ReadAllText(folder / "device-id"), identifier);
        EXPECT_EQ(StoredLevel(folder.GetPath()), 1);
        EXPECT_EQ(File::ReadAllText(theirs), "not the game's");
        EXPECT_FALSE(File::IsTaken(folder / "gone"));
        for (size_t i = 0; i < REPLACEMENTS.size(); ++i) {
            const std::string name = REPLACEMENTS[i];
            EXPECT_FALSE(File::IsTaken(folder / name)) << name;
            EXPECT_EQ(std::filesystem::symlink_status(folder / (name + ".bad")).type(), kinds[i]) << name;
        }
        EXPECT_THAT(log.Errors(),
                    testing::UnorderedElementsAre(testing::HasSubstr("device-id.tmp ] is no file"),
                                                  testing::HasSubstr("preferences.json.tmp ] is no file")));
        Restart();
        EXPECT_EQ(Settled(Application::DeviceIdentifier()), identifier);
        EXPECT_EQ(Preferences::GetInt("level"), 1);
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
    Settle();
    const std::string before = File::ReadAllText(folder / "preferences.json");
    {
        const LogCapture log;
        File::SetInterceptor([](FileOperation operation, const Path&) {
            if (operation == FileOperation::Write) throw IOException("The disk is full.");
        });
        Preferences::SetInt("level", 2);
        Preferences::Save();
        Settle();
        File::SetInterceptor({});
        EXPECT_EQ(log.Errors().size(), 1u) << "logged on the main thread";
    }
    EXPECT_EQ(File::ReadAllText(folder / "preferences.json"), before);

    Preferences::Save();
    Settle();
    EXPECT_EQ(StoredLevel(folder.GetPath()), 2);
}

// A save whose worker the system cannot start, as where it has no thread left to give, says so and leaves its text to
// the next save and to the quit.
TEST_F(PlatformTest, ASaveThatCannotStartItsWorkerLeavesItsTextToTheNext) {
    const auto refuseWorkers = [] {
        Scheduler::SetWorkerInterceptor([] {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "No thread");
        });
    };
    const LogCapture log;
    refuseWorkers();
    Preferences::SetInt("level", 1);
    Preferences::Save();
    Settle();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("No thread")));
    EXPECT_FALSE(File::IsTaken(folder / "preferences.json"));

    Scheduler::SetWorkerInterceptor({});
    Preferences::Save();
    Settle();
    ASSERT_TRUE(File::Exists(folder / "preferences.json")) << "the next save writes it";
    EXPECT_EQ(StoredLevel(folder.GetPath()), 1);

    refuseWorkers();
    Preferences::SetInt("level", 2);
    Preferences::Save();
    Preferences::SaveAndWait();
    EXPECT_EQ(StoredLevel(folder.GetPath()), 2) << "the quit writes it";
}

// A change made while a write is under way is written after it, and of the changes made meanwhile only the latest;
// another data folder gets its own values, and one opened again reads what is still to be written. The quit writes
// what is left on its own thread.
TEST_F(PlatformTest, PreferencesAreWrittenOffTheFrameOneAtATimeAndTheLatestWins) {
    const TempDirectory other;
    {
        HeldWrites held;
        Preferences::SetInt("level", 1);
        Preferences::Save();
        held.WaitForWrites(1);
        Preferences::SetInt("level", 2);
        Preferences::Save();
        Preferences::SetInt("level", 3);
        Preferences::Save();
        Application::SetDataFolder(other.GetPath());
        Preferences::SetInt("level", 10);
        Preferences::Save();
        Application::SetDataFolder(folder.GetPath());
        EXPECT_EQ(Preferences::GetInt("level"), 3);

        held.LetGo();
        Settle();
        EXPECT_THAT(held.All(), testing::ElementsAre(HeldWrites::Write{folder.GetPath(), false},
                                                     HeldWrites::Write{folder.GetPath(), false},
                                                     HeldWrites::Write{other.GetPath(), false}));
        EXPECT_EQ(StoredLevel(folder.GetPath()), 3);
        EXPECT_EQ(StoredLevel(other.GetPath()), 10);
    }
    HeldWrites quit;
    quit.LetGo();
    Preferences::SetInt("level", 4);
    Preferences::SaveAndWait();
    EXPECT_EQ(StoredLevel(folder.GetPath()), 4);
    EXPECT_THAT(quit.All(), testing::ElementsAre(HeldWrites::Write{folder.GetPath(), true}));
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
