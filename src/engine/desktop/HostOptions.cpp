/*
 * Turns the text of three command-line options into typed fields. The readers run inside
 * `CommandLine::Parse`, and one that cannot use its text throws a `FormatException` with the
 * reason. A field stays empty when its option is not given.
 */
#include "engine/desktop/HostOptions.h"

#include <fmt/format.h>

#include "engine/desktop/CommandLine.h"
#include "engine/desktop/Window.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

namespace Engine {
namespace {

IVec2 ParseWindowSize(const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // "540" alone would read as 540x540, and "540x960x2" as 540x2, hence the count of sides below.
    // A side that is no number becomes 0.
    const IVec2 size(Text::TryParse<int>(sides.front()).value_or(0), Text::TryParse<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, Window::MIN_SIDE, Window::MAX_SIDE) != size) {
        throw FormatException(
            fmt::format("Expected a size like 540x960, each side from {} to {}.", Window::MIN_SIDE, Window::MAX_SIDE));
    }
    return size;
}

}  // namespace

// The readers keep `this`, so the options must neither move nor die before `Parse` is done.
void HostOptions::AddTo(CommandLine& commandLine) {
    commandLine.AddOption("--data-dir", "FOLDER", "Where progress and settings are kept", [this](const auto& text) {
        if (text.empty()) throw FormatException("Expected a folder.");
        dataFolder = text;
    });
    commandLine.AddOption("--window", "WxH", "The window's size, such as 540x960",
                          [this](const auto& text) { windowSize = ParseWindowSize(text); });
    commandLine.AddOption("--seed", "NUMBER", "Makes chance repeat from run to run", [this](const auto& text) {
        seed = Text::TryParse<uint64_t>(text);
        if (!seed) throw FormatException("Expected a whole number, zero or more.");
    });
}

}  // namespace Engine
