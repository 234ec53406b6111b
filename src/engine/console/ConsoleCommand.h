#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Delegate.h"

namespace Engine {

/// A field of a command, which the console shows as an input.
struct CommandVariable {
    std::string name;
    std::variant<int*, float*, std::string*, bool*> value;
    /// Makes it a dropdown. A value that is not among the options becomes the first of them.
    Delegate<std::vector<std::string>()> options = {};
    Action onChanged = {};

    [[nodiscard]] std::string ToString() const;
    /// False, with nothing changed, for a text that is no finite number where one is wanted. Not for a `bool`.
    [[nodiscard]] bool TryParse(const std::string& text) const;
};

enum class AfterExecution { DoNothing, CloseSubView, CloseConsole };

/// Something that a developer can do from the console. It lives, with its variables, as long as the console does.
/// What it throws is logged.
class ConsoleCommand : public Guarded {
public:
    AfterExecution afterExecution = AfterExecution::CloseSubView;
    /// Set by the console: shows the variables anew.
    Action redraw;

    virtual ~ConsoleCommand() = default;

    /// A command without any runs as soon as it is picked.
    [[nodiscard]] virtual std::vector<CommandVariable> Variables() { return {}; }
    /// Runs once, before the variables are first shown.
    virtual void SetDefaultValues() {}
    virtual void Execute() {}
};

/// The commands that a console offers, in the order of adding. Adding a path again changes nothing.
namespace ConsoleCommands {

enum class Page { Commands, Settings };

struct Entry {
    /// Categories and a name, parted by "/".
    std::string path;
    /// A setting is never executed: its variables act when they change.
    Page page = Page::Commands;
    std::unique_ptr<ConsoleCommand> (*create)() = nullptr;
};

void Add(Entry entry);

template <std::derived_from<ConsoleCommand> T>
void Add(std::string path, Page page = Page::Commands) {
    Add({std::move(path), page, []() -> std::unique_ptr<ConsoleCommand> { return std::make_unique<T>(); }});
}

[[nodiscard]] const std::vector<Entry>& All();

}  // namespace ConsoleCommands

}  // namespace Engine
