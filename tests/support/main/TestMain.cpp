#include <gmock/gmock.h>

#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace {

/// Gives every test a process as fresh as the first one had.
class StaticsReset final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Log::SetPrintLevel(LogLevel::Warning); }
    void OnTestEnd(const testing::TestInfo&) override { ResetStatics(); }
};

}  // namespace

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StaticsReset());
    return RUN_ALL_TESTS();
}
