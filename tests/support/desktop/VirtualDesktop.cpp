#include "support/desktop/VirtualDesktop.h"

#include <array>
#include <bit>
#include <thread>

#include <fmt/format.h>

#include "runtime/core/Exception.h"

namespace {

using namespace std::chrono_literals;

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

uint32_t Word(std::string_view bytes, size_t at, bool bigEndian) {
    if (at + 4 > bytes.size()) throw FormatException("The screen's dump is cut short.");
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[at + (bigEndian ? i : 3 - i)]);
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

/// Reads what `xwd` writes, for the true-colour screens of 32 bits that the server makes.
VirtualDesktop::Picture Decode(std::string_view dump) {
    std::array<uint32_t, HEADER_WORDS> words{};
    for (size_t i = 0; i < HEADER_WORDS; ++i) words[i] = Word(dump, i * 4, /*bigEndian=*/true);
    const auto header = [&](Field field) { return words.at(static_cast<size_t>(field)); };
    if (header(Field::BitsPerPixel) != 32) throw FormatException("Expected a screen of 32 bits a pixel.");

    VirtualDesktop::Picture picture{.size = IVec2(header(Field::Width), header(Field::Height))};
    const size_t start = header(Field::HeaderSize) + header(Field::ColorCount) * COLOR_BYTES;
    picture.pixels.reserve(static_cast<size_t>(picture.size.x) * picture.size.y);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const uint32_t pixel =
                Word(dump, start + y * header(Field::BytesPerLine) + x * 4, header(Field::ByteOrder) != 0);
            picture.pixels.push_back(Channel(pixel, header(Field::RedMask)) << 16 |
                                     Channel(pixel, header(Field::GreenMask)) << 8 |
                                     Channel(pixel, header(Field::BlueMask)));
        }
    }
    return picture;
}

}  // namespace

bool VirtualDesktop::Picture::IsBright(IVec2 point, int least) const {
    const uint32_t pixel = At(point);
    const auto atLeast = [&](int shift) { return static_cast<int>((pixel >> shift) & 0xff) >= least; };
    return atLeast(16) && atLeast(8) && atLeast(0);
}

VirtualDesktop::VirtualDesktop(int display, IVec2 size) : _name(fmt::format(":{}", display)) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (!ChildProcess::Exists(tool)) throw Exception(fmt::format("{} is missing. {}", tool, INSTALL));
    }
    _server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", _name, "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-nolisten",
                                 "tcp"},
        std::vector<std::string>{}, "/dev/null");
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!_server->IsRunning())
            throw Exception(fmt::format("Xvfb could not open the display {}: another may hold it.", _name));
        try {
            Tool({"getdisplaygeometry"});
            return;
        } catch (const Exception&) {
            std::this_thread::sleep_for(100ms);
        }
    }
    throw Exception(fmt::format("Xvfb did not answer on {}.", _name));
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
    return Decode(ChildProcess::Output({"xwd", "-root", "-silent"}, {Variable()}));
}

void VirtualDesktop::Tool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess::Output(command, {Variable()});
}
