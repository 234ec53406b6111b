#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <sstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/scene/FrameLoop.h"
#include "game/meta/remote/BackendSettings.h"
#include "support/core/FileSteps.h"
#include "support/saves/GameRun.h"

using namespace GameMeta;
using namespace std::chrono_literals;
using namespace testing;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const Path& path) {
    const std::ifstream stream(path, std::ios::binary);
    return (std::ostringstream() << stream.rdbuf()).str();
}

/// The disk of a data folder as a power cut would leave it: each file of its saves keeps what it held at its last sync,
/// or when the watch began, and loses what was written to it since. A file is known by its inode, which a rename keeps,
/// and held open so that no new file takes its inode. Which names the folder holds is taken to be on the disk as it is,
/// since every rename of the saves syncs the folder.
class Disk {
public:
    /// What a cut keeps of what was written since the last sync.
    enum class Kept { Nothing, HalfALine };

    explicit Disk(const Path& dataFolder) : _dataFolder(dataFolder) {
        for (const auto& [name, inode] : Inodes()) Note(_dataFolder / "cache" / name);
    }
    Disk(const Disk&) = delete;
    ~Disk() {
        for (const auto& [inode, synced] : _synced) close(synced.descriptor);
    }

    /// Call before every file operation, on any thread.
    void Before(FileOperation operation, const Path& path) {
        const std::scoped_lock lock(_mutex);
        // A file that is gone frees its inode: another may take it from now on.
        const std::map<std::string, ino_t> inodes = Inodes();
        std::erase_if(_synced, [&](const auto& entry) {
            const bool isGone =
                std::ranges::none_of(inodes, [&](const auto& named) { return named.second == entry.first; });
            if (isGone) close(entry.second.descriptor);
            return isGone;
        });
        // Before the sync, what is there is what it makes sure of.
        if (operation == FileOperation::Sync) Note(path);
    }

    /// The text of each file of the saves, by name, as a cut would leave it now.
    [[nodiscard]] std::map<std::string, std::string> Cut(Kept kept) {
        const std::scoped_lock lock(_mutex);
        std::map<std::string, std::string> texts;
        for (const auto& [name, inode] : Inodes()) {
            const std::string now = ReadText(_dataFolder / "cache" / name);
            const auto synced = _synced.find(inode);
            std::string text = synced == _synced.end() ? "" : synced->second.text;
            if (kept == Kept::HalfALine && now.starts_with(text) && now.size() > text.size()) {
                const std::string_view since = std::string_view(now).substr(text.size());
                text += since.substr(0, std::min(since.find('\n'), since.size()) / 2);
            }
            texts[name] = std::move(text);
        }
        return texts;
    }

private:
    struct Synced {
        int descriptor;
        std::string text;
    };

    /// The files of the saves, by name.
    [[nodiscard]] std::map<std::string, ino_t> Inodes() const {
        std::map<std::string, ino_t> inodes;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(_dataFolder / "cache", ignored)) {
            struct stat status{};
            if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
                inodes[entry.path().filename().string()] = status.st_ino;
            }
        }
        return inodes;
    }

    void Note(const Path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status{};
        if (descriptor < 0) return;
        if (fstat(descriptor, &status) != 0) {
            close(descriptor);
            return;
        }
        std::string text = ReadText(path);
        if (const auto known = _synced.find(status.st_ino); known != _synced.end()) {
            close(descriptor);
            known->second.text = std::move(text);
        } else {
            _synced.emplace(status.st_ino, Synced{descriptor, std::move(text)});
        }
    }

    const Path _dataFolder;
    std::map<ino_t, Synced> _synced;
    std::mutex _mutex;
};

/// What a power cut before one file operation would leave, each unlike the one before.
struct Remains {
    TempDirectory folder;
    TestBackend::Account account;
    std::string where;
};

class PowerCuts {
public:
    PowerCuts(const TempDirectory& folder, TestBackend& backend, Disk::Kept kept)
        : _folder(folder), _backend(backend), _kept(kept), _disk(folder.GetPath()) {
        Watch();
        // Also between the last file operation before a request and its sending: the backend has nothing of it.
        _backend.SetArrival([this](const TestBackend::Account& account) {
            const std::scoped_lock lock(_mutex);
            FileSteps::WhileStill([&] { Record(account, "as a request goes out"); });
        });
    }
    PowerCuts(const PowerCuts&) = delete;
    ~PowerCuts() { Stop(); }

    /// Again for the run after a restart, whose process is as new: the disk keeps what it had synced.
    void Watch() {
        FileSteps::Intercept([this](FileOperation operation, const Path& path) { Before(operation, path); });
    }

    void Stop() {
        File::SetInterceptor({});
        _backend.SetArrival({});
    }
    [[nodiscard]] const std::list<Remains>& All() const { return _all; }

    /// From now on the disk refuses each such operation on a file whose name begins so; none refuses nothing.
    void Refuse(std::optional<std::pair<FileOperation, std::string>> refused) {
        const std::scoped_lock lock(_mutex);
        _refused = std::move(refused);
    }

private:
    /// Looks at the disk while no other thread is amid a file operation, as the cut would find it.
    void Before(FileOperation operation, const Path& path) {
        const std::scoped_lock lock(_mutex);
        FileSteps::WhileStill([&] {
            _disk.Before(operation, path);
            Record(_backend.GetAccount(), "on " + path.filename().string());
        });
        if (_refused && operation == _refused->first && path.filename().string().starts_with(_refused->second))
            throw IOException("The disk refused.");
    }

    /// Keeps what the power cut would leave, unless the last one left the same.
    void Record(TestBackend::Account account, const std::string& where) {
        std::map<std::string, std::string> texts = _disk.Cut(_kept);
        ++_steps;
        if (texts == _lastTexts && account.version == _lastVersion) return;

        Remains& remains = _all.emplace_back();
        // From its path with a separator at the end, which the link that the run leaves where the folder was leads to.
        fs::copy(_folder.GetPath() / "", remains.folder.GetPath(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // Not through `File`, whose steps this watches.
        for (const auto& [name, text] : texts) std::ofstream(remains.folder / "cache" / name, std::ios::binary) << text;
        remains.account = std::move(account);
        remains.where = "step " + std::to_string(_steps) + ", " + where;
        _lastTexts = std::move(texts);
        _lastVersion = remains.account.version;
    }

    const TempDirectory& _folder;
    TestBackend& _backend;
    const Disk::Kept _kept;
    Disk _disk;
    std::mutex _mutex;
    std::list<Remains> _all;
    std::map<std::string, std::string> _lastTexts;
    int _lastVersion = -1;
    int _steps = 0;
    std::optional<std::pair<FileOperation, std::string>> _refused;
};

// Every event earns a power of four, so a total tells of each one whether it was lost or counted twice.

bool CountsEachOnce(int total) {
    for (; total > 0; total /= 4) {
        if (total % 4 > 1) return false;
    }
    return true;
}

/// Whether `total` holds every event that `part` holds.
bool Holds(int total, int part) {
    for (; part > 0; part /= 4, total /= 4) {
        if (part % 4 == 1 && total % 4 == 0) return false;
    }
    return true;
}

struct Play {
    using Steps = std::function<void(GameRun&, TestBackend&, PowerCuts&)>;

    const char* name;
    /// After a restart of a device that has synced 1.
    Steps play;
    /// Where there are any, after a quit and a restart, whose steps are cut as well.
    Steps playAfterARestart;
    /// Whether the backend skips lines of an earlier run, which the sign-in names as errors, with those that the
    /// device carries for them.
    bool isSkipping = false;
};

struct Cut {
    Play play;
    Disk::Kept kept;
};

void PrintTo(const Cut& cut, std::ostream* stream) {
    *stream << cut.play.name << (cut.kept == Disk::Kept::HalfALine ? ", keeping half a line" : "");
}

class PowerCutTest : public TestWithParam<Cut> {};

/// A synced device plays on offline and then signs in, and the power fails before any file operation of that run. A
/// restart, and the sign-in after it, which both sides must then agree on, keep every event once, and lose none that
/// the restart showed: nothing that a commit took into a model was left to a line that the disk had not kept.
TEST_P(PowerCutTest, APowerCutLosesNoPlayThatARestartShowsAndRepeatsNone) {
    const Cut& cut = GetParam();
    TestBackend backend;
    const TempDirectory folder;
    {
        GameRun run(folder.GetPath(), &backend);
        run.Start().SignIn();
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run.Settle();
    }
    std::optional<PowerCuts> cuts;
    {
        GameRun run(folder.GetPath(), &backend);
        cuts.emplace(folder, backend, cut.kept);
        run.Start();
        ASSERT_NO_FATAL_FAILURE(cut.play.play(run, backend, *cuts));
        run.Settle();
        if (!cut.play.playAfterARestart) cuts->Stop();
    }
    if (cut.play.playAfterARestart) {
        GameRun run(folder.GetPath(), &backend);
        cuts->Watch();
        run.Start();
        ASSERT_NO_FATAL_FAILURE(cut.play.playAfterARestart(run, backend, *cuts));
        run.Settle();
        cuts->Stop();
    }
    ASSERT_GT(cuts->All().size(), 4u);

    for (const Remains& remains : cuts->All()) {
        SCOPED_TRACE(remains.where);
        backend.SetAccount(remains.account);
        GameRun run(remains.folder.GetPath(), &backend);
        run.Start();
        const int restarted = GameRun::Earned();
        run.SignIn();
        ASSERT_TRUE(run.handler->IsOnline());
        const int signedIn = GameRun::Earned();
        EXPECT_TRUE(CountsEachOnce(signedIn)) << signedIn;
        EXPECT_TRUE(Holds(signedIn, restarted)) << restarted << " after the restart, " << signedIn << " signed in";
        EXPECT_EQ(GameRun::Earned(*backend.GetAccount().model), signedIn);
        if (cut.kept == Disk::Kept::Nothing && cut.play.isSkipping) {
            EXPECT_THAT(run.log.Errors(),
                        Each(AnyOf(HasSubstr("the backend skips it"), HasSubstr("that the backend did not get"))));
        } else if (cut.kept == Disk::Kept::Nothing) {
            // A cut between the syncs of the two lists before a request leaves a line in the offline list alone, which
            // the sign-in carries to the backend and names.
            EXPECT_THAT(run.log.Errors(), Each(HasSubstr("that the backend did not get")));
        }
    }
}

const Play PLAYS[] = {
    // Two offline commits, each of which takes a line that only the online list keeps for the backend into the model,
    // and a line listed after them.
    {"OfflineCommits",
     [](GameRun& run, TestBackend&, PowerCuts&) {
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_TRUE(GameRun::EarnUrgently(16));
         run.Settle();
         ASSERT_TRUE(GameRun::Earn(64));
         run.Settle();
     }},
    // The backend applies a list that is committed only in part, and the restart sends again what the disk kept.
    {"ASignInAfterOfflinePlay",
     [](GameRun& run, TestBackend&, PowerCuts&) {
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_TRUE(GameRun::Earn(16));
         run.Settle();
         run.SignIn();
         ASSERT_TRUE(run.handler->IsOnline());
         ASSERT_EQ(GameRun::Earned(), 21);
     }},
    // A sync fails once the backend has applied its list while a line goes beside the lists, and a refused write leaves
    // that line beside the online list alone, though its event is applied: the offline commit of its batch relies on it
    // there.
    {"ALineThatAFailedWriteLeftBesideTheOnlineList",
     [](GameRun& run, TestBackend& backend, PowerCuts& cuts) {
         run.SignIn();
         backend.SetTamper([](TestServer::Reply& reply) {
             reply.status = 500;
             reply.delay = 300ms;
         });
         const size_t requests = backend.Server().Requests().size();
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         GameRun::StepUntilRequested(backend, requests);
         ASSERT_TRUE(GameRun::Earn(16));
         Engine::FrameLoop::Step(EngineHarness::FRAME);
         cuts.Refuse(std::pair(FileOperation::Open, "OnlineCache.list.new"));
         run.Settle();
         // The batch of 16 is flushed when it is old enough.
         run.engine->Step(LocalGameHandler::SEND_EVENTS_PASSIVE_INTERVAL + 1);
         run.Settle();
         cuts.Refuse(std::nullopt);
         ASSERT_FALSE(run.handler->IsOnline());
         ASSERT_THAT(GameRun::ReadBeside("OnlineCache.list"), Optional(Not(IsEmpty())));
         ASSERT_THAT(GameRun::Read("OfflineCache.list"), Optional(IsEmpty()));
         backend.SetTamper({});
     }},
    // The backend applies a list whose answer is lost, and the sign-in sends it again with a line played since, under
    // the same name: a cut after it has stored what it sends, before it goes, leaves the backend with the first line
    // alone.
    {"AListSentAgainAfterALostAnswer",
     [](GameRun& run, TestBackend& backend, PowerCuts&) {
         run.SignIn();
         backend.SetTamper([](TestServer::Reply& reply) { reply.status = 500; });
         ASSERT_TRUE(GameRun::EarnUrgently(4));
         run.Settle();
         ASSERT_FALSE(run.handler->IsOnline());
         backend.SetTamper({});
         // Committed offline, so that a restart shows it whatever the cut.
         ASSERT_TRUE(GameRun::EarnUrgently(16));
         run.Settle();
         run.SignIn();
         ASSERT_TRUE(run.handler->IsOnline());
         ASSERT_EQ(GameRun::Earned(), 21);
     }},
    // Offline commits, the one of a restart among them, of lines that the run that signed in encrypted for the
    // backend, which then hands out a new key and reads lines by that alone: it skips them as damaged ones, so where a
    // commit has taken them into the model, only the offline save's own copies can bring them to it.
    {.name = "OfflineCommitsOfLinesThatTheBackendSkips",
     .play =
         [](GameRun& run, TestBackend&, PowerCuts&) {
             run.SignIn();
             ASSERT_TRUE(run.handler->IsOnline());
             // They never reach it.
             BackendSettings::Current().hostPath = "https://127.0.0.1:1";
             ASSERT_TRUE(GameRun::EarnUrgently(4));
             run.Settle();
             ASSERT_FALSE(run.handler->IsOnline());
             ASSERT_TRUE(GameRun::EarnUrgently(16));
             run.Settle();
             // Committed by the start of the next run.
             ASSERT_TRUE(GameRun::Earn(64));
             run.Settle();
         },
     .playAfterARestart =
         [](GameRun&, TestBackend& backend, PowerCuts&) {
             ASSERT_EQ(GameRun::Earned(), 85);
             ASSERT_TRUE(GameRun::EarnUrgently(256));
             // For the sign-in after each cut.
             backend.ChangeEventsKey();
             backend.ReadLinesByTheNewestKeyAlone(true);
         },
     .isSkipping = true},
};

INSTANTIATE_TEST_SUITE_P(, PowerCutTest,
                         Values(Cut{PLAYS[0], Disk::Kept::Nothing}, Cut{PLAYS[0], Disk::Kept::HalfALine},
                                Cut{PLAYS[1], Disk::Kept::Nothing}, Cut{PLAYS[1], Disk::Kept::HalfALine},
                                Cut{PLAYS[2], Disk::Kept::Nothing}, Cut{PLAYS[3], Disk::Kept::Nothing},
                                Cut{PLAYS[4], Disk::Kept::Nothing}, Cut{PLAYS[4], Disk::Kept::HalfALine}),
                         [](const auto& test) {
                             return std::string(test.param.play.name) +
                                    (test.param.kept == Disk::Kept::HalfALine ? "KeepingHalfALine" : "");
                         });

}  // namespace
