/*
 * Copies each log entry into a list while printing is off, and filters that list on request.
 */
#include "support/core/LogCapture.h"

LogCapture::LogCapture()
    : _subscription(Log::Written().Subscribe([this](const LogEntry& entry) { _entries.push_back(entry); })) {
    Log::DisablePrinting();
}

LogCapture::~LogCapture() {
    // The print level becomes Warning, whatever it was before the capture.
    Log::SetPrintLevel(LogLevel::Warning);
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        // Takes Error and each level ranked above it.
        if (entry.level >= LogLevel::Error) messages.push_back(entry.message);
    }
    return messages;
}
