/*
 * Drives waiting tasks from the frame loop and brings results of worker threads back to the main
 * thread. Waits hang on one of two Moments, which Update and FinishFrame settle. A worker writes
 * its outcome into its Job, and calls from other threads gather in the Mailbox; Update empties
 * both before it resumes the waits for the frame. Conditions and delays are loops over NextFrame,
 * so they advance only as Update is called. At the quit, StopBackgroundWork takes over, joining
 * workers and making their posted calls in turns.
 */
#include "runtime/tasks/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

inline namespace Runtime {
namespace {

struct PostedCall {
    std::function<void()> call;
    std::source_location poster;
};

/// Calls from other threads. It is no `Static`, because those belong to the main thread.
class Mailbox {
public:
    static Mailbox& Instance() {
        // Never deleted, so a thread that posts late in the shutdown still finds a live mailbox.
        static auto* const mailbox = new Mailbox();
        return *mailbox;
    }

    void Add(PostedCall call) {
        const std::scoped_lock lock(_mutex);
        _calls.push_back(std::move(call));
    }

    std::vector<PostedCall> TakeAll() {
        const std::scoped_lock lock(_mutex);
        // Swapping the list out lets the calls run without the lock, so a call may itself post
        // without a deadlock.
        return std::exchange(_calls, {});
    }

private:
    std::mutex _mutex;
    std::vector<PostedCall> _calls;
};

/// A recurring moment of the frame. All who wait for its next occurrence share one task.
class Moment {
public:
    Task<> Next() {
        // The first wait after a Take creates the task that later waits share.
        if (!_next) _next.emplace();
        return _next->GetTask();
    }

    /// Closes the present occurrence: later waits are for the following one.
    std::optional<TaskCompletionSource<>> Take() { return std::exchange(_next, std::nullopt); }

private:
    std::optional<TaskCompletionSource<>> _next;
};

// Work on its own thread, with the outcome that the main thread settles for it. The thread is the
// last member and so is destroyed first: its destructor joins before the fields that the worker
// writes go away.
struct Job {
    TaskCompletionSource<> outcome;
    std::exception_ptr error;
    // Set by the worker after its last write to error; the main thread reads error only once it
    // has seen this true.
    std::atomic<bool> isDone = false;
    std::jthread thread;
};

struct SchedulerState {
    Moment update;
    Moment endOfFrame;
    std::list<Job> jobs;
    std::function<void()> workerInterceptor;
    std::stop_source stop;
    double time = 0;
    double unscaledTime = 0;

    ~SchedulerState() {
        // Clearing the jobs joins their threads, so whatever they still post is in the mailbox
        // when the next line drops it.
        jobs.clear();
        Mailbox::Instance().TakeAll();
    }
};

SchedulerState& State() {
    return Static<SchedulerState>();
}

/// Tells whether there were any.
bool MakePostedCalls() {
    // Takes one batch. A call posted while these run stays in the mailbox for the next round or
    // update.
    const std::vector<PostedCall> calls = Mailbox::Instance().TakeAll();
    for (const PostedCall& posted : calls) Log::Catching(posted.call);
    return !calls.empty();
}

/// Each place that posted one of the calls, once, in the order of their first calls, with how many it posted.
std::string NamePosters(const std::vector<PostedCall>& calls) {
    std::vector<std::pair<std::source_location, int>> posters;
    for (const PostedCall& posted : calls) {
        const auto same = std::ranges::find_if(posters, [&](const auto& poster) {
            return poster.first.line() == posted.poster.line() &&
                   std::string_view(poster.first.file_name()) == posted.poster.file_name();
        });
        if (same == posters.end()) {
            posters.emplace_back(posted.poster, 1);
        } else {
            ++same->second;
        }
    }
    std::vector<std::string> names;
    for (const auto& [poster, count] : posters)
        names.push_back(fmt::format("{} posted in {}, line {}", count, poster.function_name(), poster.line()));
    return fmt::format("{}", fmt::join(names, "; "));
}

void DeliverFinishedJobs() {
    std::list<Job>& jobs = State().jobs;
    // Finished jobs are moved out before any is settled, because a waiter that resumes may start
    // new work and so change the list being walked.
    std::list<Job> finished;
    for (auto next = jobs.begin(); next != jobs.end();) {
        // The iterator steps on before the splice, which would otherwise carry it over into the
        // other list.
        if (const auto job = next++; job->isDone) finished.splice(finished.end(), jobs, job);
    }
    for (const Job& job : finished) {
        if (job.error) {
            job.outcome.TrySetException(job.error);
        } else {
            job.outcome.TrySetResult();
        }
    }
}

// A token cancelled beforehand ends the task at once. One cancelled during the wait is noticed
// only when the moment comes, by the second check.
Task<> WaitFor(Task<> moment, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_await moment;
    token.ThrowIfCancellationRequested();
}

Task<> WaitForValue(bool value, Delegate<bool()> condition, CancellationToken token) {
    // Waiting comes before testing, so even a condition that already holds costs one update.
    do {
        co_await NextFrame(token);
        if (!condition) throw OperationCancelledException();
    } while (condition() != value);
}

}  // namespace

void Scheduler::Update(float deltaTime, float unscaledDeltaTime) {
    // The clocks move first, so a delay that falls due in this update ends in it.
    State().time += deltaTime;
    State().unscaledTime += unscaledDeltaTime;

    // Taken before the calls and jobs are delivered: a wait that one of those starts belongs to
    // the next update, not to this one.
    const auto update = State().update.Take();
    MakePostedCalls();
    DeliverFinishedJobs();
    if (update) update->TrySetResult();
}

void Scheduler::FinishFrame() {
    if (const auto end = State().endOfFrame.Take()) end->TrySetResult();
}

void Scheduler::Post(std::function<void()> call, std::source_location poster) {
    Mailbox::Instance().Add({std::move(call), poster});
}

void Scheduler::WaitForBackgroundWork() {
    for (Job& job : State().jobs) {
        // A job joined earlier stays in the list until its outcome is delivered, so a second call
        // must skip its thread.
        if (job.thread.joinable()) job.thread.join();
    }
}

std::stop_token Scheduler::StopToken() {
    return State().stop.get_token();
}

void Scheduler::StopBackgroundWork() {
    State().stop.request_stop();
    // A call may start more work, which may post more calls.
    for (int round = 0; round < QUIT_ROUNDS; ++round) {
        // Joining first puts all that the workers posted into the mailbox. Work started by the
        // calls below is joined in the next round, and a round without calls ends the loop.
        WaitForBackgroundWork();
        if (!MakePostedCalls()) return;
    }
    // What goes on posting would keep the quit from ever ending.
    WaitForBackgroundWork();
    const std::vector<PostedCall> left = Mailbox::Instance().TakeAll();
    if (left.empty()) return;
    Log::Error(
        fmt::format("The quit stops after {} rounds of posted calls, each of which posted more, and drops "
                    "what is still posted: {}.",
                    QUIT_ROUNDS, NamePosters(left)));
}

void Scheduler::SetWorkerInterceptor(std::function<void()> interceptor) {
    State().workerInterceptor = std::move(interceptor);
}

Task<> NextFrame(CancellationToken token) {
    return WaitFor(State().update.Next(), std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
    return WaitFor(State().endOfFrame.Next(), std::move(token));
}

Task<> WaitUntil(Delegate<bool()> condition, CancellationToken token) {
    return WaitForValue(true, std::move(condition), std::move(token));
}

Task<> WaitWhile(Delegate<bool()> condition, CancellationToken token) {
    return WaitForValue(false, std::move(condition), std::move(token));
}

Task<> Delay(int milliseconds, CancellationToken token, DelayType type) {
    return DelaySeconds(static_cast<float>(milliseconds) / 1000, std::move(token), type);
}

Task<> DelaySeconds(float seconds, CancellationToken token, DelayType type) {
    // Ten frames of 0.1 s make a second, whichever way their floats were rounded.
    constexpr double TOLERANCE = 1e-6;
    // A pointer to the member, not a copy of the time, so that each test reads the current clock.
    const auto clock = type == DelayType::Scaled ? &SchedulerState::time : &SchedulerState::unscaledTime;
    // At time 5, a delay of 0.5 s is due at 5.499999, so a clock that has summed to 5.4999999 ends
    // it. A zero or negative delay still takes one update.
    const double due = State().*clock + seconds - TOLERANCE;
    return WaitWhile([clock, due] { return State().*clock < due; }, std::move(token));
}

Task<> Detail::RunOnWorker(std::function<void()> work) {
    // Runs before the job is added, so a throw leaves no job behind that could never finish.
    if (State().workerInterceptor) State().workerInterceptor();
    Job& job = State().jobs.emplace_back();
    // The reference stays good because a list never moves its elements, not even when the finished
    // job is spliced into another list.
    job.thread = std::jthread([&job, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // An exception that left the thread function would end the program, so it is kept for
            // the main thread to hand to the waiters.
            job.error = std::current_exception();
        }
        job.isDone = true;
    });
    return job.outcome.GetTask();
}

}  // namespace Runtime
