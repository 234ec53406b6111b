#include "runtime/core/Log.h"

#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "runtime/core/Disposable.h"
#include "runtime/core/Static.h"

inline namespace Runtime {
namespace Log {
namespace {

struct Sink {
    Event<const LogEntry&> written;
    std::optional<LogLevel> printLevel = LogLevel::Info;
    std::string (*printFilter)(std::string_view) = nullptr;
    bool isNotifying = false;
};

void Print(const LogEntry& entry, const Sink& sink) {
    constexpr std::string_view PREFIXES[] = {"", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}{}\n", PREFIXES[static_cast<int>(entry.level)],
                                         sink.printFilter ? sink.printFilter(entry.message) : entry.message,
                                         entry.context.empty() ? "" : " (" + entry.context + ")");
    std::FILE* stream = entry.level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void Write(LogLevel level, std::string_view message, std::string_view context) {
    Sink& sink = Static<Sink>();
    const LogEntry entry{level, std::string(message), std::string(context)};
    if (sink.printLevel && level >= *sink.printLevel) Print(entry, sink);

    if (std::exchange(sink.isNotifying, true)) return;
    const ScopeExit done([&sink] { sink.isNotifying = false; });
    sink.written.ForEach([&entry](const auto& listener) { Catching([&] { listener(entry); }); });
}

void Info(std::string_view message, std::string_view context) {
    Write(LogLevel::Info, message, context);
}

void Warning(std::string_view message, std::string_view context) {
    Write(LogLevel::Warning, message, context);
}

void Error(std::string_view message, std::string_view context) {
    Write(LogLevel::Error, message, context);
}

void Exception(const std::exception_ptr& error, std::string_view context) {
    Write(LogLevel::Exception, MessageOf(error), context);
}

Event<const LogEntry&>& Written() {
    return Static<Sink>().written;
}

void SetPrintLevel(LogLevel level) {
    Static<Sink>().printLevel = level;
}

void DisablePrinting() {
    Static<Sink>().printLevel.reset();
}

void SetPrintFilter(std::string (*filter)(std::string_view message)) {
    Static<Sink>().printFilter = filter;
}

}  // namespace Log
}  // namespace Runtime
