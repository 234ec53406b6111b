/*
 * Wraps CLI11 so that its types stay out of the header. Options are added first, each with a
 * target or a reader; `Parse` then runs them and turns CLI11's errors into the engine's own.
 */
#include "engine/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "runtime/core/Exception.h"

namespace Engine {

CommandLine::CommandLine(const std::string& description) : _app(std::make_unique<CLI::App>(description)) {}
// Defaulted here because `unique_ptr` needs the complete `CLI::App` to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isSet) {
    _app->add_flag(name, isSet, help);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<void(const std::string& value)> read) {
    // Runs during `Parse`, long after this call has returned, so it holds its own copies of the
    // name and the reader.
    const auto readOrRefuse = [name, read = std::move(read)](const std::string& value) {
        try {
            read(value);
        } catch (const Exception& error) {
            throw CLI::ValidationError(name, error.Message());
        }
    };
    // As in most programs, a later option overrides an earlier one, so that a wrapper's defaults can be overridden.
    _app->add_option_function<std::string>(name, readOrRefuse, help)
        ->type_name(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _app->parse(argc, argv);
        // The call for help is itself a `ParseError`, so its handler must come first.
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", _app->help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw ArgumentException(fmt::format("{} (see --help)", error.what()));
    }
}

}  // namespace Engine
