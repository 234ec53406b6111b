#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"
#include "support/desktop/VirtualDesktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr IVec2 SCREEN{64, 48};

/// Offers `take` the displays from 200 to 299, from one that this process draws, until it takes one: others may hold
/// some, and the tests that run beside this one take theirs meanwhile.
template <class Take>
auto OnAFreeDisplay(Take take) -> std::pair<int, decltype(take(0))> {
    const int first = static_cast<int>(getpid() % 100);
    for (int i = 0; i < 100; ++i) {
        const int display = 200 + (first + i) % 100;
        if (auto holder = take(display)) return {display, std::move(holder)};
    }
    throw Exception("No display from 200 to 299 is free.");
}

std::unique_ptr<VirtualDesktop> Desktop(int display) {
    try {
        return std::make_unique<VirtualDesktop>(display, SCREEN);
    } catch (const Exception&) {
        return nullptr;
    }
}

/// An X server as people start one by hand, which locks its display, and which is ended as they end it, so that it
/// takes its lock away.
class PlainServer {
public:
    /// None unless it took the display: its lock names it, and the screen of its size answers there.
    static std::unique_ptr<PlainServer> On(int display, IVec2 size, int depth, const Path& output) {
        auto server = std::make_unique<PlainServer>(display, fmt::format("{}x{}x{}", size.x, size.y, depth), output);
        const Path lock = fmt::format("/tmp/.X{}-lock", display);
        for (const Clock::time_point end = Clock::now() + PATIENCE;
             server->_process.IsRunning() && Clock::now() < end;) {
            try {
                const bool isLocked = Text::TryParse<pid_t>(File::ReadAllText(lock)) == server->Id();
                const std::string screen =
                    ChildProcess::Output({"xdotool", "getdisplaygeometry"}, {fmt::format("DISPLAY=:{}", display)});
                if (isLocked && Text::Trim(screen) == fmt::format("{} {}", size.x, size.y) &&
                    server->_process.IsRunning()) {
                    return server;
                }
            } catch (const Exception&) {
            }
            std::this_thread::sleep_for(100ms);
        }
        return nullptr;
    }

    PlainServer(int display, const std::string& screen, const Path& output)
        : _process({"Xvfb", fmt::format(":{}", display), "-screen", "0", screen, "-nolisten", "tcp"}, {}, output) {}
    PlainServer(const PlainServer&) = delete;
    ~PlainServer() { _process.Terminate(); }

    [[nodiscard]] pid_t Id() const { return _process.Id(); }

private:
    ChildProcess _process;
};

void ExpectRefusal(int display, const std::string& reason) {
    EXPECT_THAT([&] { const VirtualDesktop desktop(display, SCREEN); }, ThrowsMessage<Exception>(HasSubstr(reason)));
}

}  // namespace

TEST(VirtualDesktop, RefusesADisplayThatAnotherServerHolds) {
    const TempDirectory folder;
    {
        SCOPED_TRACE("a server that locks its display");
        const auto [display, server] = OnAFreeDisplay([&](int display) {
            const bool isLocked = File::Exists(fmt::format("/tmp/.X{}-lock", display));
            return isLocked ? nullptr : PlainServer::On(display, {96, 40}, 24, folder / "plain.log");
        });
        ExpectRefusal(display, fmt::format("The display :{} is taken: the X server of process {} holds it", display,
                                           server->Id()));
    }
    {
        SCOPED_TRACE("a desktop, whose server takes no lock");
        const auto [display, holder] = OnAFreeDisplay(Desktop);
        ExpectRefusal(display, fmt::format("The display :{} is taken: another X server listens on it", display));
    }
}

TEST(VirtualDesktop, DrivesNoOtherServerOnceItsOwnHasEnded) {
    const auto [display, desktop] = OnAFreeDisplay(Desktop);
    EXPECT_EQ(desktop->Capture().size, SCREEN);

    const pid_t ended = desktop->ServerId();
    ASSERT_EQ(kill(ended, SIGKILL), 0);
    // One of another depth, whose screen would not even decode. The killed server lets go of the display only once it
    // has died, a moment after the signal, so the other may have to try again.
    const TempDirectory folder;
    const auto take = [&] { return PlainServer::On(display, {80, 32}, 16, folder / "other.log"); };
    std::unique_ptr<PlainServer> other = take();
    for (const Clock::time_point end = Clock::now() + PATIENCE; !other && Clock::now() < end; other = take())
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(other) << "No other server could take :" << display << " after the desktop's.";
    const std::string reason =
        fmt::format("The X server of :{} (process {}) has ended, killed by signal 9", display, ended);
    EXPECT_THAT([&] { (void)desktop->Capture(); }, ThrowsMessage<Exception>(HasSubstr(reason)));
    EXPECT_THAT([&] { desktop->Press("a"); }, ThrowsMessage<Exception>(HasSubstr(reason)));
}

TEST(VirtualDesktop, TakesTheFirstDisplayThatNoOtherServerHolds) {
    const TempDirectory folder;
    struct Holders {
        std::unique_ptr<PlainServer> locking;
        std::unique_ptr<VirtualDesktop> lockless;
    };
    // Two displays in a row, one held by a server that locks it, the next by a desktop, whose server takes no lock.
    const auto [first, held] = OnAFreeDisplay([&](int display) -> std::unique_ptr<Holders> {
        if (File::Exists(fmt::format("/tmp/.X{}-lock", display))) return nullptr;
        auto holders = std::make_unique<Holders>();
        holders->locking = PlainServer::On(display, {96, 40}, 24, folder / "plain.log");
        if (holders->locking) holders->lockless = Desktop(display + 1);
        return holders->lockless ? std::move(holders) : nullptr;
    });

    const VirtualDesktop desktop(VirtualDesktop::Displays{.first = first, .count = 20}, SCREEN);
    EXPECT_GE(desktop.Display(), first + 2);
    EXPECT_EQ(desktop.Capture().size, SCREEN);
    // The two that held theirs still answer there.
    EXPECT_EQ(Text::Trim(ChildProcess::Output({"xdotool", "getdisplaygeometry"}, {fmt::format("DISPLAY=:{}", first)})),
              "96 40");
    EXPECT_EQ(held->lockless->Capture().size, SCREEN);

    EXPECT_THAT([&] { const VirtualDesktop none(VirtualDesktop::Displays{.first = first, .count = 2}, SCREEN); },
                ThrowsMessage<Exception>(HasSubstr(fmt::format(
                    "No display from :{} to :{} is free. The last: The display :{} is taken: another X server listens",
                    first, first + 1, first + 1))));
}

/// A harness reads a round's output where the last round's stood, also to say why a start failed. Were it emptied by
/// the child, a child that runs would show the last round's output only where a spawn returns before the child has run,
/// as under the cross-build's emulator, since a native spawn returns once the child has started its program; a start
/// that fails before there is a child shows it everywhere.
TEST(ChildProcess, EmptiesItsOutputBeforeItReturnsOrThrows) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } starts[] = {
        {"a child that runs", {"sleep", "30"}},
        {"a program that is not installed", {"no-such-program-of-ostrevan"}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        const TempDirectory folder;
        const Path output = folder / "output";
        File::WriteAllText(output, "what the last run wrote\n");
        std::optional<ChildProcess> child;
        try {
            child.emplace(start.arguments, std::vector<std::string>{}, output);
        } catch (const Exception&) {
        }
        EXPECT_EQ(child.has_value(), start.arguments[0] == "sleep");
        EXPECT_EQ(File::ReadAllText(output), "");
    }
}

/// Opened before the start, an output that cannot be written is named, where the child's failure would name the
/// program.
TEST(ChildProcess, AnOutputThatCannotBeOpenedIsNamed) {
    const TempDirectory folder;
    const Path output = folder / "absent/output";
    EXPECT_THAT([&] { const ChildProcess child({"sleep", "30"}, {}, output); },
                ThrowsMessage<Exception>(HasSubstr("Could not open [ " + output.string() + " ] for the output")));
}
