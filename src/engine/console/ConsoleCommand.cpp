/*
 * Turns the fields of console commands into text and back, and keeps the one static list of
 * commands. A `CommandVariable` points at the field itself, so parsing writes straight into the
 * command, through the `TryAssign` that fits the field's type.
 */
#include "engine/console/ConsoleCommand.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

namespace Engine {
namespace {

template <class Number>
bool TryAssign(Number& value, const std::string& text) {
    const auto number = Text::TryParse<Number>(text);
    // Checked before the assignment, so that a refused text leaves the field as it was.
    if (!number || !std::isfinite(*number)) return false;
    value = *number;
    return true;
}

bool TryAssign(std::string& value, const std::string& text) {
    value = text;
    return true;
}

// `std::visit` needs an overload for `bool` too, although a toggle writes its field directly.
bool TryAssign(bool&, const std::string&) {
    return false;
}

std::vector<ConsoleCommands::Entry>& Entries() {
    return Static<std::vector<ConsoleCommands::Entry>>();
}

}  // namespace

std::string CommandVariable::ToString() const {
    return std::visit([](const auto* field) { return Text::ToString(*field); }, value);
}

bool CommandVariable::TryParse(const std::string& text) const {
    return std::visit([&text](auto* field) { return TryAssign(*field, text); }, value);
}

void ConsoleCommands::Add(Entry entry) {
    // The first entry with a path wins. Adding may move the entries, so references into `All` do
    // not outlast it.
    if (std::ranges::count(Entries(), entry.path, &Entry::path) == 0) Entries().push_back(std::move(entry));
}

const std::vector<ConsoleCommands::Entry>& ConsoleCommands::All() {
    return Entries();
}

}  // namespace Engine
