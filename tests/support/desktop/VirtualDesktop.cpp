#include "support/desktop/VirtualDesktop.h"

#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"
#include "support/core/Patience.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* INSTALL = "Install Xvfb, xdotool and xwd (scripts/setup xvfb xdotool x11-apps).";

/// A dump's header is this many big-endian words, and its size in bytes comes first.
constexpr size_t HEADER_WORDS = 25;
/// Where the words that it needs lie in the header.
enum class Field : uint8_t {
    HeaderSize = 0,
    Width = 4,
    Height = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColorCount = 19,
};
constexpr size_t COLOR_BYTES = 12;

uint32_t Word(std::string_view bytes, size_t at, bool bigEndian, size_t size = 4) {
    if (at + size > bytes.size()) throw FormatException("The screen's dump is cut short.");
    uint32_t word = 0;
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        word = (word << 8) | byte;
    }
    return word;
}

/// Brings the masked bits down to a byte.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t top = mask >> shift;
    return ((pixel & mask) >> shift) * 255 / top;
}

/// Reads what `xwd` writes, for the true-colour screens of 32 bits that the server makes, and the 24 that it writes
/// instead while a window of another visual lies on the screen, as the game's does.
VirtualDesktop::Picture Decode(std::string_view dump) {
    std::array<uint32_t, HEADER_WORDS> words{};
    for (size_t i = 0; i < HEADER_WORDS; ++i) words[i] = Word(dump, i * 4, /*bigEndian=*/true);
    const auto header = [&](Field field) { return words.at(static_cast<size_t>(field)); };
    const uint32_t bitsPerPixel = header(Field::BitsPerPixel);
    if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        throw FormatException(fmt::format("Expected a screen of 24 or 32 bits a pixel, not of {}.", bitsPerPixel));
    }
    const size_t pixelBytes = bitsPerPixel / 8;

    VirtualDesktop::Picture picture{.size = IVec2(header(Field::Width), header(Field::Height))};
    const size_t start = header(Field::HeaderSize) + header(Field::ColorCount) * COLOR_BYTES;
    picture.pixels.reserve(static_cast<size_t>(picture.size.x) * picture.size.y);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const uint32_t pixel = Word(dump, start + y * header(Field::BytesPerLine) + x * pixelBytes,
                                        header(Field::ByteOrder) != 0, pixelBytes);
            picture.pixels.push_back(Channel(pixel, header(Field::RedMask)) << 16 |
                                     Channel(pixel, header(Field::GreenMask)) << 8 |
                                     Channel(pixel, header(Field::BlueMask)));
        }
    }
    return picture;
}

/// One end of a pipe, closed when this goes.
class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    [[nodiscard]] int Value() const { return _value; }
    void Close() {
        if (_value >= 0) close(_value);
        _value = -1;
    }

private:
    int _value;
};

enum class Start : uint8_t { Ready, Ended, Late };

/// Waits for what the server writes to its `-displayfd` once it takes connections: its display's number and a line's
/// end. A server that cannot start closes the pipe as it ends.
Start AwaitReady(const Descriptor& pipe) {
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    std::array<char, 32> buffer{};
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wait{.fd = pipe.Value(), .events = POLLIN, .revents = 0};
        const int polled = poll(&wait, 1, static_cast<int>(std::max(left.count(), 0L)));
        if (polled == 0) return Start::Late;
        if (polled < 0) {
            if (errno == EINTR) continue;
            return Start::Ended;
        }
        const ssize_t count = read(pipe.Value(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return Start::Ended;
        if (std::string_view(buffer.data(), count).find('\n') != std::string_view::npos) return Start::Ready;
    }
}

/// The live process that holds the display's lock, as a server that locks its display leaves it.
std::optional<pid_t> LockHolder(int display) {
    const Path lock = fmt::format("/tmp/.X{}-lock", display);
    std::string text;
    try {
        if (!File::Exists(lock)) return std::nullopt;
        text = File::ReadAllText(lock, 64);
    } catch (const Exception&) {
        return std::nullopt;
    }
    const std::optional<pid_t> holder = Text::TryParse<pid_t>(text);
    // A lock whose process is gone is stale, and a starting server takes it over.
    if (!holder || *holder <= 0 || (kill(*holder, 0) != 0 && errno != EPERM)) return std::nullopt;
    return holder;
}

std::string Taken(int display, pid_t holder) {
    return fmt::format(
        "The display :{0} is taken: the X server of process {1} holds it, by its lock /tmp/.X{0}-lock. "
        "End that server, or choose another display.",
        display, holder);
}

std::string Ending(int status) {
    if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
    return fmt::format("exit status {}", WEXITSTATUS(status));
}

std::string ServerOutput(const Path& file) {
    try {
        return File::Exists(file) ? File::ReadAllText(file, 1 << 20) : "";
    } catch (const Exception&) {
        return "";
    }
}

/// The reason that the server gives for its end, without the marks of its log.
std::string ServerWords(std::string output) {
    if (const size_t fatal = output.rfind("Fatal server error:"); fatal != std::string::npos) output.erase(0, fatal);
    std::string words;
    for (const char character : Text::Replace(output, "(EE)", " ")) {
        if (!std::isspace(static_cast<unsigned char>(character)))
            words += character;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return Text::Clip(Text::Trim(words), 500);
}

}  // namespace

bool VirtualDesktop::Picture::IsBright(IVec2 point, int least) const {
    const uint32_t pixel = At(point);
    const auto atLeast = [&](int shift) { return static_cast<int>((pixel >> shift) & 0xff) >= least; };
    return atLeast(16) && atLeast(8) && atLeast(0);
}

VirtualDesktop::VirtualDesktop(Displays displays, IVec2 size) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (!ChildProcess::Exists(tool)) throw Exception(fmt::format("{} is missing. {}", tool, INSTALL));
    }
    std::string refusal;
    for (int display = displays.first; display < displays.first + displays.count; ++display) {
        const std::optional<std::string> taken = StartServer(display, size);
        if (!taken) return;
        refusal = *taken;
    }
    if (displays.count == 1) throw Exception(refusal);
    throw Exception(fmt::format("No display from :{} to :{} is free. The last: {}", displays.first,
                                displays.first + displays.count - 1, refusal));
}

std::optional<std::string> VirtualDesktop::StartServer(int display, IVec2 size) {
    _display = display;
    _name = fmt::format(":{}", display);
    // A server told to report its start on a descriptor neither takes nor heeds the lock, so it is heeded here.
    if (const std::optional<pid_t> holder = LockHolder(display)) return Taken(display, *holder);
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Exception("No pipe could be made.");
    Descriptor ready(ends[0]);
    Descriptor written(ends[1]);
    const Path output = _folder / "server.log";
    _server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", _name, "-displayfd", std::to_string(written.Value()), "-screen", "0",
                                 fmt::format("{}x{}x24", size.x, size.y), "-nolisten", "tcp"},
        std::vector<std::string>{}, output, std::vector<int>{written.Value()});
    written.Close();

    // It writes only once it listens on the display, which no other server then can.
    const Start start = AwaitReady(ready);
    if (start == Start::Ready) return std::nullopt;
    if (start == Start::Late) {
        _server->Kill();
        throw Exception(fmt::format("The X server for {} was not ready within {} s.", _name, PATIENCE.count()));
    }
    // It closed the pipe as it ended, and is gone a moment later, however busy the machine.
    for (const Clock::time_point end = Clock::now() + PATIENCE; _server->IsRunning() && Clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    const int status = _server->IsRunning() ? _server->Kill() : _server->Status();
    const std::string words = ServerWords(ServerOutput(output));
    const auto said = [&](const std::string& reason) {
        return words.empty() ? reason : fmt::format("{} Xvfb said: {}", reason, words);
    };
    if (const std::optional<pid_t> holder = LockHolder(display)) return said(Taken(display, *holder));
    if (words.find("already running") != std::string::npos) {
        return said(
            fmt::format("The display {} is taken: another X server listens on it. Choose another display.", _name));
    }
    throw Exception(said(fmt::format("The X server for {} could not start ({}).", _name, Ending(status))));
}

void VirtualDesktop::Click(IVec2 point) const {
    Tool({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1"});
}

void VirtualDesktop::Scroll(IVec2 point, int notches) const {
    // The fifth button is the wheel's turn down.
    Tool({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "--repeat", std::to_string(notches),
          "5"});
}

void VirtualDesktop::Press(const std::string& key) const {
    Tool({"key", key});
}

void VirtualDesktop::Hold(const std::string& key) const {
    Tool({"keydown", key});
}

void VirtualDesktop::Release(const std::string& key) const {
    Tool({"keyup", key});
}

VirtualDesktop::Picture VirtualDesktop::Capture() const {
    return Decode(Run({"xwd", "-root", "-silent"}));
}

void VirtualDesktop::Focus(const std::string& title) const {
    Tool({"search", "--name", fmt::format("^{}$", title), "windowfocus"});
}

std::unique_ptr<ChildProcess> VirtualDesktop::OpenOtherWindow() const {
    auto other = std::make_unique<ChildProcess>(
        std::vector<std::string>{"xclock", "-geometry", fmt::format("{}x{}-0-0", OTHER_WINDOW.x, OTHER_WINDOW.y)},
        std::vector<std::string>{Variable()}, _folder / "other.log");
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    while (true) {
        try {
            Tool({"search", "--class", "^xclock$", "windowfocus"});
            return other;
        } catch (const Exception&) {
            if (!other->IsRunning() || Clock::now() > deadline) throw;
        }
        std::this_thread::sleep_for(50ms);
    }
}

void VirtualDesktop::Tool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Run(command);
}

std::string VirtualDesktop::Run(const std::vector<std::string>& command) const {
    // A server that lives from before the client starts until after it ends has held the display all along, so the
    // client met no other; once it has ended, another may have taken the display.
    RequireServer();
    std::string output;
    try {
        output = ChildProcess::Output(command, {Variable()});
    } catch (const Exception&) {
        RequireServer();
        throw;
    }
    RequireServer();
    return output;
}

void VirtualDesktop::RequireServer() const {
    if (_server->IsRunning()) return;
    throw Exception(
        fmt::format("The X server of {} (process {}) has ended, {}: nothing more goes to that display, "
                    "which another server may hold by now.",
                    _name, _server->Id(), Ending(_server->Status())));
}
