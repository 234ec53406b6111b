#pragma once

#include <string>
#include <vector>

#include "runtime/core/Log.h"

/// Collects what is logged while it lives, in place of printing it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    /// Errors and exceptions.
    [[nodiscard]] std::vector<std::string> Errors() const;
    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return _entries; }

    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Subscription _subscription;
};
