#include "corvantis/services/QLog.h"

#include <cctype>

namespace Corvantis::QLog {
namespace {

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '~';
}

/// The name before the first parameter list of a signature, so that a lambda goes by the function around it.
std::string_view MemberName(std::string_view signature) {
    int templateDepth = 0;
    size_t start = 0;
    size_t end = 0;
    for (size_t i = 0; i < signature.size(); ++i) {
        const char character = signature[i];
        if (character == '<' || character == '>') {
            templateDepth += character == '<' ? 1 : -1;
        } else if (templateDepth != 0) {
            continue;
        } else if (IsNameCharacter(character)) {
            if (end != i) start = i;
            end = i + 1;
        } else if (character == '(' && end > start && (end == i || signature[i - 1] == '>')) {
            break;
        }
    }
    return signature.substr(start, end - start);
}

}  // namespace

void Self::WriteLine(LogLevel level, Subject subject, std::string_view message) const {
    const std::string line = Text::Format("[{0}.{1}:{2}] {3}", _context->Name(), MemberName(_function), _line, message);
    Runtime::Log::Write(level, line, SubjectName(subject));
}

void Self::WriteFormatted(LogLevel level, Subject subject, std::string_view format,
                          std::span<const Text::Argument> args) const {
    std::string message;
    try {
        message = Text::FormatList(format, args);
    } catch (const FormatException&) {
        // A slip in a log line must not take its caller down.
        message = format;
    }
    WriteLine(level, subject, message);
}

void Self::WriteException(const std::exception_ptr& exception, std::string_view message, Subject subject) const {
    if (!_context->IsLogTypeAllowed(QLogType::Exception)) return;
    WriteLine(LogLevel::Info, subject, message);
    Runtime::Log::Exception(exception, SubjectName(subject));
}

}  // namespace Corvantis::QLog
