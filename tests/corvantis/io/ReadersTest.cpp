/*
 * Reads lines and whole texts from memory and file streams, and a file named by an environment
 * variable. Failures are produced by an interceptor that makes a chosen read throw. Both the
 * interceptor and the variable outlive a single call, so the tests that set them also clear them.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "corvantis/io/EnvironmentExt.h"
#include "corvantis/io/StreamExt.h"
#include "support/core/Await.h"
#include "support/core/TempDirectory.h"

namespace {

using namespace Corvantis;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

// A null list becomes nullopt, which keeps "no result" apart from an empty list.
std::optional<Lines> ReadLines(const std::shared_ptr<Stream>& stream) {
    const auto lines = Await(StreamExt::ReadLinesAsync(stream));
    if (!lines) return std::nullopt;
    return Lines(lines->AsSpan().begin(), lines->AsSpan().end());
}

TEST(StreamExt, ReadsLinesUpToTheEndOrAZero) {
    // A zero ends the text, and a text with nothing before its end gives null. In the fourth case
    // the marker is dropped, \r\n is one break, the lone \r is another, and the last line needs
    // none.
    const std::pair<std::string, std::optional<Lines>> cases[] = {
        {"", std::nullopt},        {"\0a\n"s, std::nullopt},
        {"\n", Lines{""}},         {"\xEF\xBB\xBFx\r\n\ry", Lines{"x", "", "y"}},
        {"a\n\0b\n"s, Lines{"a"}},
    };
    for (const auto& [text, expected] : cases) {
        const auto stream = std::make_shared<MemoryStream>(AsBytes(text));
        EXPECT_EQ(ReadLines(stream), expected) << text;
        // Reading disposes the stream, also when the result is null.
        EXPECT_THROW((void)stream->Length(), ObjectDisposedException);
    }
}

TEST(StreamExt, AFailureMidwayGivesNullAndOneAtTheStartThrows) {
    const TempDirectory folder;
    const Path path = folder.Write("lines", "a\nb\n");
    const auto failingAfter = [&path](int reads) {
        // The counter is shared, so copies of the callback count together. With 1 the first read
        // passes and the second throws.
        File::SetInterceptor([left = std::make_shared<int>(reads)](FileOperation operation, const Path&) {
            if (operation == FileOperation::Read && (*left)-- == 0) throw IOException("unplugged");
        });
        return std::make_shared<FileStream>(path, FileMode::Read);
    };
    // The lines already read are given up, whereas reading to the end reports the same failure as
    // an exception.
    EXPECT_EQ(ReadLines(failingAfter(1)), std::nullopt);
    EXPECT_THROW(ReadLines(failingAfter(0)), IOException);
    EXPECT_THROW(Await(StreamExt::ReadToEndAsync(failingAfter(1))), IOException);
    // Without this, the interceptor would stay in force for later file reads.
    File::SetInterceptor({});
}

TEST(EnvironmentExt, TellsAMissingVariableFromAMissingFile) {
    const std::string name = "OSTREVAN_TEST_FILE";
    // Returns the content or the error message, and on an error also checks that the nullable
    // variant gives nullopt.
    const auto read = [&name] {
        try {
            return EnvironmentExt::ReadEnvironmentFile(name);
        } catch (const Exception& error) {
            EXPECT_EQ(EnvironmentExt::ReadEnvironmentFileNullable(name), std::nullopt);
            return error.Message();
        }
    };
    // This needs the variable to be unset, so it comes before both setenv calls.
    EXPECT_EQ(read(), name + " doesn't exist!");
    setenv(name.c_str(), "nowhere", 1);
    EXPECT_EQ(read(), name + " contains incorrect path: nowhere");

    const TempDirectory folder;
    setenv(name.c_str(), folder.Write("value", "text").c_str(), 1);
    EXPECT_EQ(read(), "text");
    unsetenv(name.c_str());
}

}  // namespace
