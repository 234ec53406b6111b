#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <stop_token>
#include <type_traits>

#include "runtime/tasks/Task.h"

inline namespace Runtime {

/// Resumes waiting tasks. The frame loop drives it; a test without one calls `Update` itself.
namespace Scheduler {

/// Delivers posted calls and finished background work, then resumes the waits that began before this call.
void Update(float deltaTime, float unscaledDeltaTime);
inline void Update(float deltaTime = 0) {
    Update(deltaTime, deltaTime);
}

/// Resumes the tasks that wait for `EndOfFrame`.
void FinishFrame();

/// Has the next `Update` make the call. The only function here that another thread may use. `poster` names the call
/// where the quit has to drop it.
void Post(std::function<void()> call, std::source_location poster = std::source_location::current());

/// Blocks until all background work has run. Its tasks still end in the next `Update`.
void WaitForBackgroundWork();

/// Stopped once the game quits: work that may wait long, as for the network, ends early on it.
[[nodiscard]] std::stop_token StopToken();

/// Each round makes the calls that the round before it posted. The game's quit takes one round, and two where the
/// teardown or a worker that the quit waits for posts a call, as a sign-in's worker that applies its answer does. A
/// thousand lets a quit of hundreds of rounds finish, and ends one that goes on posting for ever.
inline constexpr int QUIT_ROUNDS = 1000;

/// For the quit, before anything that a worker may read is torn down: stops `StopToken`, blocks until all background
/// work has run, and then makes the calls that it posted, none of which could be made after the loop has gone, and so
/// on, until no call and no work that a call started is left. Tasks that wait for the work are not resumed. The quit
/// calls it again after the teardown, for what that posted and the work that it started. Calls that go on posting
/// more for `QUIT_ROUNDS` rounds are dropped, with an error that names where they were posted.
void StopBackgroundWork();

/// Called on the main thread as each worker is about to start, so that a test can throw in place of a system that has
/// no thread to give. An empty function removes it.
void SetWorkerInterceptor(std::function<void()> interceptor);

}  // namespace Scheduler

// No wait ends inside the call that starts it, unless its token is already cancelled. A later cancellation is seen in
// the next update; wrap the wait in `WithCancellation` to see it at once.

Task<> NextFrame(CancellationToken token = {});
/// Ends after the late updates.
Task<> EndOfFrame(CancellationToken token = {});

/// Tests the condition once per update, starting with the next. Ends cancelled if the condition's owner dies.
Task<> WaitUntil(Delegate<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(Delegate<bool()> condition, CancellationToken token = {});

enum class DelayType { Scaled, Unscaled };

Task<> Delay(int milliseconds, CancellationToken token = {}, DelayType type = DelayType::Scaled);
Task<> DelaySeconds(float seconds, CancellationToken token = {}, DelayType type = DelayType::Scaled);

namespace Detail {
Task<> RunOnWorker(std::function<void()> work);
}

/// Runs blocking I/O on a thread of its own. `work` must own all that it touches, and must not log.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunInBackground(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::RunOnWorker(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await Detail::RunOnWorker([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}

}  // namespace Runtime
