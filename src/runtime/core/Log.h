#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/Event.h"

inline namespace Runtime {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// The name of the object that the line is about, if any.
    std::string context;
};

/// The sink under all logging: lines go to the standard streams and to listeners. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view message, std::string_view context = {});

void Info(std::string_view message, std::string_view context = {});
void Warning(std::string_view message, std::string_view context = {});
void Error(std::string_view message, std::string_view context = {});
void Exception(const std::exception_ptr& error, std::string_view context = {});

/// Raised for every line, except those that a listener itself writes.
[[nodiscard]] Event<const LogEntry&>& Written();

/// Lines below this level are not printed; listeners still get them.
void SetPrintLevel(LogLevel level);
void DisablePrinting();
/// What a printed message goes through first, such as one that takes out the markup that only a drawn text can show.
/// Listeners still get the message as it was written. Null prints it as it stands.
void SetPrintFilter(std::string (*filter)(std::string_view message));

/// Runs a callback whose failure must not stop its caller, and logs that failure.
template <class Function>
void Catching(Function&& function, std::string_view context = {}) {
    try {
        std::forward<Function>(function)();
    } catch (...) {
        Exception(std::current_exception(), context);
    }
}

}  // namespace Log
}  // namespace Runtime
