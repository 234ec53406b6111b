#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "corvantis/services/QLogContext.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

/// Logging that says who wrote the line and where, and that can be silenced per context:
///
///     QLog::LogWarning(this, "No room");               // "[MobGenerator.Spawn:42] No room"
///     QLog::LogFormat(context, "{0} -> {1}", from, to);
///
/// A silenced call formats nothing. Main thread only.
namespace Corvantis::QLog {

template <class T>
concept Named = requires(const T& object) {
    { object.Name() } -> std::convertible_to<std::string_view>;
} && !std::same_as<T, QLogContext>;

/// The object that a line is about, such as a scene object or an asset. Its name is read only if the line is written.
class Subject {
public:
    Subject() = default;

    template <Named T>
    Subject(const T* object)
        : _object(object),
          _readName([](const void* named) { return std::string(static_cast<const T*>(named)->Name()); }) {}

    explicit operator bool() const { return _object != nullptr; }
    [[nodiscard]] std::string Name() const { return _object ? _readName(_object) : std::string(); }

private:
    const void* _object = nullptr;
    std::string (*_readName)(const void*) = nullptr;
};

/// Who logs, and from where. Made at the call site from `this`, from any other pointer, or from a context.
class Self {
public:
    template <class T>
    Self(const T* self, std::source_location where = std::source_location::current())
        : _context(&QLogContextHolder::GetLogContext(self)), _function(where.function_name()), _line(where.line()) {
        if constexpr (Named<T>) _subject = self;
    }

    template <class T>
    Self(const std::shared_ptr<T>& self, std::source_location where = std::source_location::current())
        : Self(self.get(), where) {}

    /// For a logger that names the member and the line itself.
    Self(QLogContext& context, const char* memberName, unsigned line)
        : _context(&context), _function(memberName), _line(line) {}

    [[nodiscard]] QLogContext& Context() const { return *_context; }

    template <class Message>
    void Write(QLogType type, LogLevel level, Subject subject, const Message& message) const {
        if (_context->IsLogTypeAllowed(type)) WriteLine(level, subject, Text::ToString(message));
    }

    template <class... Args>
    void WriteFormat(QLogType type, LogLevel level, Subject subject, std::string_view format,
                     const Args&... args) const {
        if (!_context->IsLogTypeAllowed(type)) return;
        WriteFormatted(level, subject, format, std::array<Text::Argument, sizeof...(Args)>{Text::Argument(args)...});
    }

    void WriteException(const std::exception_ptr& exception, std::string_view message, Subject subject) const;

private:
    void WriteLine(LogLevel level, Subject subject, std::string_view message) const;
    void WriteFormatted(LogLevel level, Subject subject, std::string_view format,
                        std::span<const Text::Argument> args) const;
    [[nodiscard]] std::string SubjectName(Subject given) const { return (given ? given : _subject).Name(); }

    QLogContext* _context;
    Subject _subject;
    const char* _function;
    unsigned _line;
};

/// Stands for `this` in a static function: `QLog::Log(QLog::Of<Loader>, "Ready")`.
template <class T>
inline constexpr const T* Of = nullptr;

void Log(const Self& self, const auto& message, Subject context = {}) {
    self.Write(QLogType::Debug, LogLevel::Info, context, message);
}

void LogWarning(const Self& self, const auto& message, Subject context = {}) {
    self.Write(QLogType::Warning, LogLevel::Warning, context, message);
}

void LogError(const Self& self, const auto& message, Subject context = {}) {
    self.Write(QLogType::Error, LogLevel::Error, context, message);
}

/// Writes at any level, but passes or is dropped as a `Debug` line.
void LogFormat(const Self& self, LogLevel level, Subject context, std::string_view format, const auto&... args) {
    self.WriteFormat(QLogType::Debug, level, context, format, args...);
}

void LogFormat(const Self& self, Subject context, std::string_view format, const auto&... args) {
    LogFormat(self, LogLevel::Info, context, format, args...);
}

void LogFormat(const Self& self, std::string_view format, const auto&... args) {
    LogFormat(self, Subject(), format, args...);
}

void LogWarningFormat(const Self& self, Subject context, std::string_view format, const auto&... args) {
    self.WriteFormat(QLogType::Warning, LogLevel::Warning, context, format, args...);
}

void LogWarningFormat(const Self& self, std::string_view format, const auto&... args) {
    LogWarningFormat(self, Subject(), format, args...);
}

void LogErrorFormat(const Self& self, Subject context, std::string_view format, const auto&... args) {
    self.WriteFormat(QLogType::Error, LogLevel::Error, context, format, args...);
}

void LogErrorFormat(const Self& self, std::string_view format, const auto&... args) {
    LogErrorFormat(self, Subject(), format, args...);
}

/// Writes the message as a plain line, then the exception.
inline void LogException(const Self& self, const std::exception_ptr& exception, std::string_view message = {},
                         Subject context = {}) {
    self.WriteException(exception, message, context);
}

/// States an expectation for the reader. It checks nothing.
void Assert(const auto& /*self*/, bool /*condition*/) {}

inline void SetLogType(const Self& self, QLogType logType) {
    self.Context().SetLogType(logType);
}

}  // namespace Corvantis::QLog
