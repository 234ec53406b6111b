#include "game/meta/local/EventJournal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/cache/WaitingList.h"
#include "game/meta/holder/SavingState.h"
#include "runtime/core/Log.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta {
namespace {

template <class Kind>
CacheFile ListOf() {
    return CacheHandler<Kind>::GetCacheHandler().GetFile(CacheType::List);
}

template <class Kind>
std::exception_ptr TryDrainBeside(std::vector<std::string>& lines) {
    if (lines.empty()) return nullptr;
    try {
        WaitingList::Drain(ListOf<Kind>(), lines);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void EventJournal::Add(const std::string& line) {
    _unsaved.push_back(line);
    _carried.push_back(line);
}

struct EventJournal::Track {
    CacheFile list;
    /// What the list is to have: the carried lines for the online list, the unsaved ones for the offline list.
    std::vector<std::string>& lines;
    size_t& joining;
    Waiting& waiting;
};

EventJournal::Track EventJournal::OnlineTrack() {
    return {.list = ListOf<OnlineCache>(), .lines = _carried, .joining = _joiningOnline, .waiting = _waitingOnline};
}

EventJournal::Track EventJournal::OfflineTrack() {
    return {.list = ListOf<OfflineCache>(), .lines = _unsaved, .joining = _joiningOffline, .waiting = _waitingOffline};
}

struct EventJournal::Join {
    CacheFile list;
    /// Those that the step is to put in the list; after it, those that it did not.
    std::vector<std::string> lines;
    /// How many of the first lines of the track the step stands for: the count of `lines` before it.
    size_t joiningCount = 0;
    std::exception_ptr failure;

    /// On a worker.
    void TakeIn() {
        try {
            WaitingList::Replace(list, lines);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

Task<> EventJournal::Write(bool listedOnline, bool isLastFrame) {
    // The events are applied, so these lines are about to stand for them, and the lists' writes tell how they go.
    _besideOffline.clear();
    _besideOnline.clear();
    _besideRefusal = nullptr;
    if (!_listRetries.IsDue()) {
        MarkQueuedAsApplied();
        co_return;
    }
    // Its finish empties the lists, so it comes before any line goes to them.
    if (ModelCommit::IsUnfinished()) {
        if (const std::exception_ptr failure = co_await FinishCommit(isLastFrame)) {
            MarkWaitingAsApplied();
            NoteTry(_listRetries, _listsRefusal, failure);
            co_return;
        }
    }
    // Online first, as ever: a line in the online list alone still reaches the model, by the backend.
    const Joining joining{.online = listedOnline && WaitingList::HasLines(ListOf<OnlineCache>()),
                          .offline = WaitingList::HasLines(ListOf<OfflineCache>())};
    Failures failures;
    if (!joining.online) failures.online = listedOnline ? AppendTo(OnlineTrack()) : DropWaiting(OnlineTrack());
    if (joining.online || joining.offline) failures = co_await JoinWaitingLines(joining, failures, isLastFrame);
    if (!joining.offline) failures.offline = AppendTo(OfflineTrack());
    const bool wasRefused = _listsRefusal != nullptr;
    NoteTry(_listRetries, _listsRefusal, failures.offline ? failures.offline : failures.online);
    // The disk takes writes again, so a commit that it refused may go through now too.
    if (wasRefused && !_listsRefusal) _commitRetries.MakeDue();
}

void EventJournal::MarkQueuedAsApplied() {
    // What went beside a list since its last try now stands for applied events, as after a refused write.
    for (Waiting* waiting : {&_waitingOffline, &_waitingOnline}) {
        if (*waiting == Waiting::OfQueuedEvents) *waiting = Waiting::OfAppliedEvents;
    }
}

void EventJournal::MarkWaitingAsApplied() {
    for (const Track& track : {OnlineTrack(), OfflineTrack()}) {
        if (WaitingList::HasLines(track.list)) track.waiting = Waiting::OfAppliedEvents;
    }
}

Task<std::exception_ptr> EventJournal::FinishCommit(bool isLastFrame) {
    std::exception_ptr failure;
    try {
        if (isLastFrame) {
            ModelCommit::Finish();
        } else {
            co_await ModelCommit::FinishAsync();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure;
}

std::exception_ptr EventJournal::AppendTo(const Track& track) {
    try {
        if (!track.lines.empty()) track.list.DrainInto(track.lines);
        if (!WaitingList::HasLines(track.list)) track.waiting = Waiting::None;
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

std::exception_ptr EventJournal::DropWaiting(const Track& track) {
    try {
        if (WaitingList::HasLines(track.list)) WaitingList::Drop(track.list);
        track.waiting = Waiting::None;
        return nullptr;
    } catch (...) {
        track.waiting = Waiting::OfAppliedEvents;
        return std::current_exception();
    }
}

Task<EventJournal::Failures> EventJournal::JoinWaitingLines(Joining joining, Failures failures, bool isLastFrame) {
    const size_t besideWrites = _besideWrites;
    failures = co_await JoinStep(joining, failures, isLastFrame);
    // A second step where the first took in only what a step that failed had left joining, and lines of applied
    // events waited since: unless lines of queued events went beside them meanwhile, which no step may take in, they
    // join too, so that the caller may commit.
    if (besideWrites != _besideWrites) co_return failures;
    const Joining again{
        .online = joining.online && !failures.online && _waitingOnline == Waiting::OfAppliedEvents,
        .offline = joining.offline && !failures.offline && _waitingOffline == Waiting::OfAppliedEvents,
    };
    if (again.online || again.offline) failures = co_await JoinStep(again, failures, isLastFrame);
    co_return failures;
}

Task<EventJournal::Failures> EventJournal::JoinStep(Joining joining, Failures failures, bool isLastFrame) {
    std::vector<Join> joins;
    if (joining.online) failures.online = StartJoining(OnlineTrack(), joins);
    if (joining.offline) failures.offline = StartJoining(OfflineTrack(), joins);
    if (joins.empty()) co_return failures;
    auto takeIn = [joins = std::move(joins)]() mutable {
        for (Join& join : joins) join.TakeIn();
        return joins;
    };
    const std::vector<Join> joined = isLastFrame ? takeIn() : co_await RunInBackground(std::move(takeIn));
    const Path onlinePath = ListOf<OnlineCache>().GetPath();
    for (const Join& join : joined) {
        if (join.list.GetPath() == onlinePath) {
            failures.online = EndJoining(join, OnlineTrack());
        } else {
            failures.offline = EndJoining(join, OfflineTrack());
        }
    }
    co_return failures;
}

std::exception_ptr EventJournal::StartJoining(const Track& track, std::vector<Join>& joins) {
    try {
        // After a step that failed, lines that waited since stand for later events than those that join.
        const bool isRetry = WaitingList::StartJoining(track.list);
        const size_t count =
            isRetry && track.joining > 0 ? std::min(track.joining, track.lines.size()) : track.lines.size();
        track.joining = count;
        joins.push_back({.list = track.list,
                         .lines = {track.lines.begin(), track.lines.begin() + ptrdiff_t(count)},
                         .joiningCount = count});
        // Lines that go beside the list from now on are those of events still queued.
        track.waiting = Waiting::None;
        return nullptr;
    } catch (...) {
        track.waiting = Waiting::OfAppliedEvents;
        return std::current_exception();
    }
}

std::exception_ptr EventJournal::EndJoining(const Join& join, const Track& track) {
    // Once the longer list is staged, the lines are in it, even if the rest failed.
    const size_t taken = join.joiningCount - join.lines.size();
    track.lines.erase(track.lines.begin(), track.lines.begin() + ptrdiff_t(taken));
    if (taken > 0 || !join.failure) track.joining = 0;
    // After a step that failed, lines of applied events that waited since may still wait, for the next step.
    if (join.failure || (!track.lines.empty() && WaitingList::HasLines(join.list))) {
        track.waiting = Waiting::OfAppliedEvents;
    }
    return join.failure;
}

void EventJournal::PutBeside(const std::string& line, bool listedOnline) {
    if (listedOnline) _besideOnline.push_back(line);
    _besideOffline.push_back(line);
}

void EventJournal::WriteBeside() {
    if ((_besideOffline.empty() && _besideOnline.empty()) || !_besideRetries.IsDue()) return;
    ++_besideWrites;
    // Online first: a line beside that list alone still reaches the model, by the backend. One beside the offline list
    // alone would not: a restart applies it, and the next sign-in takes the backend's model, which never had it, in
    // place of the offline save. So the offline list gets none while one for the online list is still missing there.
    // A try may write some of the lines before it fails.
    const auto noteQueued = [](Waiting& waiting) { waiting = std::max(waiting, Waiting::OfQueuedEvents); };
    if (!_besideOnline.empty()) noteQueued(_waitingOnline);
    const std::exception_ptr onlineFailure = TryDrainBeside<OnlineCache>(_besideOnline);
    if (_besideOnline.empty() && !_besideOffline.empty()) noteQueued(_waitingOffline);
    const std::exception_ptr offlineFailure =
        _besideOnline.empty() ? TryDrainBeside<OfflineCache>(_besideOffline) : nullptr;
    NoteTry(_besideRetries, _besideRefusal, offlineFailure ? offlineFailure : onlineFailure);
}

void EventJournal::RetryNow() {
    _listRetries.MakeDue();
    _besideRetries.MakeDue();
    _commitRetries.MakeDue();
}

void EventJournal::NoteCommit(const std::exception_ptr& failure, bool listedOnline) {
    if (!failure && IsWritten(listedOnline)) {
        _listRetries.Note(false);
        _listsRefusal = nullptr;
    }
    NoteTry(_commitRetries, _commitRefusal, failure);
}

bool EventJournal::IsAnyWaiting(bool besideOnline) const {
    return (_waitingOffline == Waiting::OfAppliedEvents && WaitingList::HasLines(ListOf<OfflineCache>())) ||
           (besideOnline && _waitingOnline == Waiting::OfAppliedEvents && WaitingList::HasLines(ListOf<OnlineCache>()));
}

void EventJournal::Carry(const std::vector<std::string>& lines) {
    std::vector<std::string> own = _carried;
    std::vector<std::string> others;
    for (const std::string& line : lines) {
        if (const auto found = std::ranges::find(own, line); found != own.end()) {
            own.erase(found);
        } else {
            others.push_back(line);
        }
    }
    _carried.insert(_carried.begin(), others.begin(), others.end());
}

std::vector<std::string> EventJournal::TakeCarriedLines() {
    _unsaved.clear();
    return std::exchange(_carried, {});
}

bool EventJournal::Retries::IsDue() const {
    return _refusals == 0 || (Engine::Time::FrameCount() > _refusedFrame && Engine::Time::UnscaledTime() >= _dueTime);
}

void EventJournal::Retries::Note(bool isRefused) {
    if (!isRefused) {
        _refusals = 0;
        return;
    }
    // The next frame first, since most refusals pass at once.
    constexpr int DOUBLINGS = 8;
    const float delay =
        _refusals == 0 ? 0
                       : std::min(FIRST_RETRY_DELAY * float(1 << std::min(_refusals - 1, DOUBLINGS)), MAX_RETRY_DELAY);
    ++_refusals;
    _refusedFrame = Engine::Time::FrameCount();
    _dueTime = Engine::Time::UnscaledTime() + delay;
}

void EventJournal::Retries::MakeDue() {
    _refusedFrame = -1;
    _dueTime = -MAX_RETRY_DELAY;
}

void EventJournal::NoteTry(Retries& retries, std::exception_ptr& refusal, const std::exception_ptr& failure) {
    retries.Note(failure != nullptr);
    Note(refusal, failure);
}

void EventJournal::Note(std::exception_ptr& refusal, const std::exception_ptr& failure) {
    const bool wasRefused = StandingRefusal() != nullptr;
    refusal = failure;
    if (failure && !wasRefused) Log::Error(fmt::format("Progress cannot be saved for now. {}", MessageOf(failure)));
    SavingState::NoteSaves(StandingRefusal());
}

const std::exception_ptr& EventJournal::StandingRefusal() const {
    if (_listsRefusal) return _listsRefusal;
    return _besideRefusal ? _besideRefusal : _commitRefusal;
}

}  // namespace GameMeta
