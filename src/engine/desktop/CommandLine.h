#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace Engine {

/// The program's options. Each layer adds its own before `Parse`; what they write to must live until then.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    CommandLine(const CommandLine&) = delete;
    ~CommandLine();

    /// `name` has its dashes: "--seed".
    void AddFlag(const std::string& name, const std::string& help, bool& isSet);
    /// `valueName` stands for the value in the help. To refuse a value, `read` throws with the reason. Given twice, the
    /// later value holds.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<void(const std::string& value)> read);

    /// False when "--help" was given and answered, so that there is nothing more to do.
    /// Throws an `ArgumentException` for an unknown option or a bad value.
    [[nodiscard]] bool Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> _app;
};

}  // namespace Engine
