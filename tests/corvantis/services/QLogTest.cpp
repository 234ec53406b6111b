/*
 * Checks what reaches the log: the prefix built from the calling type and member, the filter set
 * by a context's mask, and the sharing of contexts by name. The fixture subscribes to the written
 * entries and collects them, so a test logs first and then inspects the collected lines.
 */
#include <gmock/gmock.h>

#include "corvantis/services/QLog.h"

namespace {

using namespace Corvantis;
using testing::EndsWith;
using testing::StartsWith;

struct Door {
    [[nodiscard]] std::string Name() const { return "Front door"; }

    // The template, the parentheses in the return type and the lambda around the log call all
    // complicate the function's signature, yet the prefix must come out as plain "Door.Open".
    template <class T>
    std::function<void(int)> Open() {
        [this] { QLog::LogWarningFormat(this, "{0} -> {1}", "shut", 2); }();
        // Yields the line of the log call directly above, so the two statements must stay
        // adjacent.
        line = __LINE__ - 1;
        return {};
    }

    int line = 0;
};

class Logging : public testing::Test {
protected:
    Logging() { Log::DisablePrinting(); }

    // Declared before the subscription whose handler pushes into it, so it is built first and
    // destroyed last.
    std::vector<LogEntry> lines;
    Subscription listening = Log::Written().Subscribe([this](const LogEntry& entry) { lines.push_back(entry); });
};

TEST_F(Logging, ALineNamesItsTypeMemberAndObject) {
    Door door;
    door.Open<int>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, Text::Format("[Door.Open:{0}] shut -> 2", door.line));
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].context, "Front door");

    QLog::LogFormat(QLog::Of<Door>, "{0} {1}", "too few");
    EXPECT_THAT(lines.back().message, AllOf(StartsWith("[Door.TestBody:"), EndsWith("] {0} {1}")));
}

TEST_F(Logging, TheMaskDecidesWhatPasses) {
    using enum LogLevel;
    // The mask goes by the method called, not by the level passed: LogFormat with Error gets
    // through only under DebugAndHigher. LogException writes two entries, Info and then Exception.
    const std::pair<QLogType, std::vector<LogLevel>> cases[] = {
        {QLogType::None, {}},
        {QLogType::ErrorAndHigher, {Error, Info, Exception}},
        {QLogType::WarningAndHigher, {Warning, Error, Info, Exception}},
        {QLogType::DebugAndHigher, {Info, Error, Warning, Error, Info, Exception}},
    };
    for (const auto& [mask, expected] : cases) {
        lines.clear();
        const auto context = QLogContext::Create("Trace", mask);
        QLog::Log(context, 1);
        QLog::LogFormat(context, Error, {}, "{0}", 2);
        QLog::LogWarning(context, "3");
        QLog::LogErrorFormat(context, "{0}", 4);
        QLog::LogException(context, std::make_exception_ptr(IOException("5")));

        std::vector<LogLevel> levels;
        for (const LogEntry& line : lines) levels.push_back(line.level);
        EXPECT_EQ(levels, expected) << static_cast<int>(mask);
    }
}

TEST_F(Logging, ContextsAreSharedByNameAndOutliveTheRegistry) {
    const auto named = QLogContext::Create("Door", QLogType::None);
    EXPECT_EQ(QLogContextHolder::GetOrCreate<Door>(), named);

    QLogContextHolder::CleanUp();
    // The held context keeps its None mask after the clean-up, while the type's own lookup now
    // gets a context that lets messages through.
    QLog::Log(named, "silent");
    QLog::Log(QLog::Of<Door>, "heard");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].message, EndsWith("heard"));
}

}  // namespace
