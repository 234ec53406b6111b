#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>

#include <curl/curl.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/http/HttpClient.h"
#include "support/core/Await.h"
#include "support/core/Patience.h"
#include "support/http/TestServer.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Longer than any exchange here takes on a busy machine through the sanitizers, and than `PATIENCE`, which is as long
/// as a break-off may take: only an answer that is held reaches it.
constexpr float TIME_OUT_SECONDS = 600;

TestServer::Reply Answer(const TestServer::Request& request) {
    if (request.target == "/slow") return {.delay = 10min};
    if (request.target == "/drop") return {.body = "half", .dropConnection = true};
    if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/"}}};
    if (request.target == "/huge") return {.body = std::string(60 << 20, 'x')};
    if (request.target == "/crowded")
        return {.headers = {{"A", std::string(40 << 10, 'x')}, {"B", std::string(40 << 10, 'x')}}};
    if (request.target == "/long") return {.headers = {{"ETag", std::string(500 << 10, 'x')}}};
    if (request.target == "/wide") return {.headers = {{"ETag", std::string(40 << 10, 'x')}}};
    return {.headers = {{"ETag", "first"}, {"ETag", "second"}}, .body = "привет"};
}

class Http : public testing::Test {
protected:
    Http() { HttpClient::TrustOnly(server.Certificate()); }

    /// An exchange whose request the server has, and whose answer it holds for ten minutes.
    Task<HttpResponse> SendHeld() const {
        Task<HttpResponse> task = client.Send({.url = server.Url() + "/slow"});
        while (server.Requests().empty() && !task.IsCompleted()) {
            std::this_thread::sleep_for(1ms);
            Scheduler::Update();
        }
        return task;
    }

    TestServer server{Answer};
    HttpClient client{TIME_OUT_SECONDS};
};

}  // namespace

TEST_F(Http, SendsTheRequestUnchangedAndReadsTheResponse) {
    const std::string body(2'000'000, 'x');
    const HttpResponse response = Await(client.Send({.method = HttpMethod::Put,
                                                     .url = server.Url() + "/api?Token=a+b/c==&Id=%41",
                                                     .headers = {{"ETag", "not quoted"}},
                                                     .body = body}));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "привет");
    EXPECT_EQ(response.Header("etag"), "first");
    EXPECT_EQ(response.Header("Authorization"), std::nullopt);

    const TestServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.target, "/api?Token=a+b/c==&Id=%41");
    EXPECT_TRUE(sent.body == body);
    EXPECT_EQ(sent.Header("ETag"), "not quoted");
    EXPECT_EQ(sent.Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(sent.Header("Expect"), std::nullopt);
}

TEST_F(Http, APutWithoutBodyHasLengthZeroAndNoType) {
    Await(client.Send({.method = HttpMethod::Put, .url = server.Url()}));
    EXPECT_EQ(server.Requests().at(0).Header("Content-Length"), "0");
    EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), std::nullopt);
}

TEST_F(Http, ARedirectIsAResponseAndIsNotFollowed) {
    const HttpResponse response = Await(client.Send({.url = server.Url() + "/moved"}));
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.StatusName(), "Found");
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(HttpResponse{.status = 599}.StatusName(), "599");
}

TEST_F(Http, SaysWhyARequestWasNotCarriedOut) {
    const TestServer stranger(Answer);
    const std::string closedPort = TestServer(Answer).Url();
    const struct {
        HttpRequest request;
        const char* reason;
    } cases[] = {
        {{.url = "/api?Token=secret"}, "not valid"},
        {{.url = "http://192.0.2.1/?Token=secret"}, "Only HTTPS"},
        {{.url = "http://127.0.0.1.example.org/"}, "Only HTTPS"},
        {{.url = "http://localhost@example.org/"}, "Only HTTPS"},
        {{.url = "file:///etc/hostname"}, "Only HTTPS"},
        {{.url = server.Url(), .headers = {{"ETag", "secret\r\nX-Admin: 1"}}}, "control character"},
        {{.url = stranger.Url() + "/?Token=secret"}, "certificate"},
        {{.url = "https://localhost" + server.Url().substr(server.Url().rfind(':'))}, "certificate"},
        {{.url = closedPort}, "connect"},
        {{.url = "http" + closedPort.substr(5)}, "connect"},
        {{.url = server.Url() + "/drop"}, "partial"},
        {{.url = server.Url() + "/huge"}, "body is too large"},
        {{.url = server.Url() + "/crowded"}, "headers are too large"},
        {{.url = server.Url() + "/long"}, "headers are too large"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Await(client.Send(c.request)); },
                    testing::ThrowsMessage<HttpRequestException>(AllOf(HasSubstr(c.reason), Not(HasSubstr("secret")))))
            << c.request.url;
    }
    EXPECT_TRUE(stranger.Requests().empty());
}

namespace {

// The transfer library's own allocations, refused from a size that a long header line reaches and nothing else does.
constexpr size_t SCARCE_BYTES = 20'000;
void* ScarceMalloc(size_t size) {
    return size < SCARCE_BYTES ? std::malloc(size) : nullptr;
}
void* ScarceRealloc(void* block, size_t size) {
    return size < SCARCE_BYTES ? std::realloc(block, size) : nullptr;
}
void* ScarceCalloc(size_t count, size_t size) {
    return count * size < SCARCE_BYTES ? std::calloc(count, size) : nullptr;
}

/// The threads of this process, as the system lists them.
size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

/// Whether the system can start this test program anew, as a death test in a process of its own does. An emulated
/// program cannot where the system knows no way to run an executable of its processor.
bool CanStartItsOwnProgram() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "/proc/self/exe";
    char list[] = "--gtest_list_tests";
    char* arguments[] = {program, list, nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return false;
    int status = 0;
    // A failed start may still show only as the child's exit, where the spawn cannot report it.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST_F(Http, ALackOfMemoryIsNamedAsSuch) {
    // The library takes its allocator only in a process where it has not started yet: this test's own, which runs
    // the block in a new process from the start of the test.
    if (!CanStartItsOwnProgram()) GTEST_SKIP() << "This system cannot start the test program again in a new process.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            curl_global_init_mem(CURL_GLOBAL_DEFAULT, ScarceMalloc, std::free, ScarceRealloc, strdup, ScarceCalloc);
            const size_t threadsBefore = ThreadCount();
            {
                // A server of the block's own, which has ended its threads when it goes, so that the handlers at exit,
                // which tear the TLS library down, find no thread of a server still using it.
                const TestServer wide(Answer);
                HttpClient::TrustOnly(wide.Certificate());
                try {
                    Await(client.Send({.url = wide.Url() + "/wide"}));
                } catch (const HttpRequestException& error) {
                    std::fputs(error.what(), stderr);
                }
            }
            Scheduler::WaitForBackgroundWork();
            if (ThreadCount() != threadsBefore) {
                std::fputs("A thread that the block started still runs at its exit.", stderr);
                std::exit(1);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^Memory ran out while the response was read.$");

    EXPECT_EQ(Await(client.Send({.url = server.Url() + "/wide"})).Header("ETag")->size(), size_t{40 << 10});
}

TEST_F(Http, TimesOut) {
    EXPECT_THROW(Await(HttpClient(0.2f).Send({.url = server.Url() + "/slow"})), HttpTimeoutException);
}

TEST_F(Http, DroppingTheTaskBreaksTheExchangeOff) {
    {
        const Task<HttpResponse> task = SendHeld();
        ASSERT_FALSE(task.IsCompleted());
    }
    const auto start = std::chrono::steady_clock::now();
    Scheduler::WaitForBackgroundWork();
    EXPECT_LT(std::chrono::steady_clock::now() - start, PATIENCE);
}

// The quit waits for every worker, so it breaks off an exchange whose task nothing has dropped, rather than wait for
// the network.
TEST_F(Http, TheQuitBreaksOffAnExchangeWhoseTaskLivesOn) {
    const Task<HttpResponse> task = SendHeld();
    ASSERT_FALSE(task.IsCompleted());
    const auto start = std::chrono::steady_clock::now();
    Scheduler::StopBackgroundWork();
    EXPECT_LT(std::chrono::steady_clock::now() - start, PATIENCE);
}
