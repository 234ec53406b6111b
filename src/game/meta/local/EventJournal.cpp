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

/// Appends the lines to a list that no line waits beside, or that the step of `WaitingList` has just taken them in to.
/// Gives the failure, so that one list's does not keep the lines from the other.
std::exception_ptr TryAppend(const CacheFile& list, std::vector<std::string>& lines, EventJournal::Waiting& waiting) {
    try {
        if (!lines.empty()) list.DrainInto(lines);
        if (!WaitingList::HasLines(list)) waiting = EventJournal::Waiting::None;
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

/// For a list that is not to have the lines that waited beside it.
std::exception_ptr TryDrop(const CacheFile& list, EventJournal::Waiting& waiting) {
    using enum EventJournal::Waiting;
    try {
        if (WaitingList::HasLines(list)) WaitingList::Drop(list);
        waiting = None;
        return nullptr;
    } catch (...) {
        waiting = OfAppliedEvents;
        return std::current_exception();
    }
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

struct EventJournal::Join {
    CacheFile list;
    /// Those that the step is to put in the list; after it, those that it did not.
    std::vector<std::string> lines;
    size_t given = 0;
    std::exception_ptr failure;
};

EventJournal::Join EventJournal::StartJoining(const CacheFile& list, const std::vector<std::string>& lines,
                                              size_t& joining) {
    // After a step that failed, lines that waited since stand for later events than those that join.
    const bool isRetry = WaitingList::StartJoining(list);
    const size_t given = isRetry && joining > 0 ? std::min(joining, lines.size()) : lines.size();
    joining = given;
    return Join{.list = list, .lines = {lines.begin(), lines.begin() + ptrdiff_t(given)}, .given = given};
}

std::exception_ptr EventJournal::EndJoining(const Join& join, std::vector<std::string>& lines, size_t& joining,
                                            Waiting& waiting) {
    // Once the longer list is staged, the lines are in it, even if the rest failed.
    const size_t taken = join.given - join.lines.size();
    lines.erase(lines.begin(), lines.begin() + ptrdiff_t(taken));
    if (taken > 0 || !join.failure) joining = 0;
    // After a step that failed, lines of applied events that waited since may still wait, for the next step.
    if (join.failure || (!lines.empty() && WaitingList::HasLines(join.list))) waiting = Waiting::OfAppliedEvents;
    return join.failure;
}

Task<> EventJournal::Write(bool listedOnline, bool isLastFrame) {
    // The events are applied, so these lines are about to stand for them.
    _besideOffline.clear();
    _besideOnline.clear();
    if (!_listRetries.IsDue()) {
        // What went beside a list since its last try now stands for applied events, as after a refused write.
        for (Waiting* waiting : {&_waitingOffline, &_waitingOnline}) {
            if (*waiting == Waiting::OfQueuedEvents) *waiting = Waiting::OfAppliedEvents;
        }
        co_return;
    }
    const CacheFile online = ListOf<OnlineCache>();
    const CacheFile offline = ListOf<OfflineCache>();
    std::exception_ptr onlineFailure;
    std::exception_ptr offlineFailure;

    // Its finish empties the lists, so it comes before any line goes to them.
    if (ModelCommit::IsUnfinished()) {
        try {
            if (isLastFrame) {
                ModelCommit::Finish();
            } else {
                co_await ModelCommit::FinishAsync();
            }
        } catch (...) {
            offlineFailure = std::current_exception();
        }
        if (offlineFailure) {
            for (const auto& [list, waiting] : {std::pair{&online, &_waitingOnline}, {&offline, &_waitingOffline}}) {
                if (WaitingList::HasLines(*list)) *waiting = Waiting::OfAppliedEvents;
            }
            NoteTry(_listRetries, offlineFailure);
            co_return;
        }
    }

    // Online first, as ever: a line in the online list alone still reaches the model, by the backend.
    const auto startJoining = [](std::vector<Join>& joins, const CacheFile& list, const std::vector<std::string>& lines,
                                 size_t& joining, Waiting& waiting, std::exception_ptr& failure) {
        try {
            joins.push_back(StartJoining(list, lines, joining));
            // Lines that go beside the list from now on are those of events still queued.
            waiting = Waiting::None;
        } catch (...) {
            waiting = Waiting::OfAppliedEvents;
            failure = std::current_exception();
        }
    };
    const bool isOnlineJoined = listedOnline && WaitingList::HasLines(online);
    const bool isOfflineJoined = WaitingList::HasLines(offline);
    if (!listedOnline) {
        onlineFailure = TryDrop(online, _waitingOnline);
    } else if (!isOnlineJoined) {
        onlineFailure = TryAppend(online, _carried, _waitingOnline);
    }
    // A second step where the first took in only what a step that failed had left joining, and lines of applied
    // events waited since: unless lines of queued events went beside them meanwhile, which no step may take in, they
    // join too, so that the caller may commit.
    bool isOnlineDue = isOnlineJoined;
    bool isOfflineDue = isOfflineJoined;
    for (int step = 0; step < 2 && (isOnlineDue || isOfflineDue); ++step) {
        std::vector<Join> joins;
        if (isOnlineDue) startJoining(joins, online, _carried, _joiningOnline, _waitingOnline, onlineFailure);
        if (isOfflineDue) startJoining(joins, offline, _unsaved, _joiningOffline, _waitingOffline, offlineFailure);
        if (joins.empty()) break;
        const size_t besideWrites = _besideWrites;
        auto joinAll = [joins = std::move(joins)]() mutable {
            for (Join& join : joins) {
                try {
                    WaitingList::Replace(join.list, join.lines);
                } catch (...) {
                    join.failure = std::current_exception();
                }
            }
            return joins;
        };
        const std::vector<Join> joined = isLastFrame ? joinAll() : co_await RunInBackground(std::move(joinAll));
        for (const Join& join : joined) {
            if (join.list.GetPath() == online.GetPath()) {
                onlineFailure = EndJoining(join, _carried, _joiningOnline, _waitingOnline);
            } else {
                offlineFailure = EndJoining(join, _unsaved, _joiningOffline, _waitingOffline);
            }
        }
        const bool isClear = besideWrites == _besideWrites;
        isOnlineDue = isOnlineDue && isClear && !onlineFailure && _waitingOnline == Waiting::OfAppliedEvents;
        isOfflineDue = isOfflineDue && isClear && !offlineFailure && _waitingOffline == Waiting::OfAppliedEvents;
    }

    if (!isOfflineJoined) offlineFailure = TryAppend(offline, _unsaved, _waitingOffline);
    NoteTry(_listRetries, offlineFailure ? offlineFailure : onlineFailure);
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
    NoteTry(_besideRetries, offlineFailure ? offlineFailure : onlineFailure);
}

void EventJournal::RetryNow() {
    _listRetries.MakeDue();
    _besideRetries.MakeDue();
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

void EventJournal::NoteTry(Retries& retries, const std::exception_ptr& failure) {
    retries.Note(failure != nullptr);
    Note(failure);
}

void EventJournal::Note(const std::exception_ptr& failure) {
    if (failure && !_isRefusing) Log::Error(fmt::format("Progress cannot be saved for now. {}", MessageOf(failure)));
    _isRefusing = failure != nullptr;
    SavingState::Set(_isRefusing);
}

}  // namespace GameMeta
