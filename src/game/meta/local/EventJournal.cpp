#include "game/meta/local/EventJournal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/cache/WaitingList.h"
#include "runtime/core/Log.h"

namespace GameMeta {
namespace {

template <class Kind>
CacheFile ListOf() {
    return CacheHandler<Kind>::GetCacheHandler().GetFile(CacheType::List);
}

/// Gives the failure, so that one list's does not keep the lines from the other. Lines that waited beside the list
/// are replaced by `lines`, or dropped when the list is not to have any; `waiting` tells whether a failure may have
/// left them there, where they now stand for applied events.
template <class Kind>
std::exception_ptr TryDrain(std::vector<std::string>& lines, EventJournal::Waiting& waiting, bool isListed = true) {
    using enum EventJournal::Waiting;
    bool isWaiting = true;
    try {
        const CacheFile list = ListOf<Kind>();
        isWaiting = WaitingList::HasLines(list);
        if ((!isListed || lines.empty()) && !isWaiting) {
            waiting = None;
            return nullptr;
        }
        ModelCommit::Finish();
        if (!WaitingList::HasLines(list)) {
            if (isListed) list.DrainInto(lines);
        } else if (isListed) {
            WaitingList::Replace(list, lines);
        } else {
            WaitingList::Drop(list);
        }
        waiting = None;
        return nullptr;
    } catch (...) {
        waiting = isWaiting ? OfAppliedEvents : None;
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

void EventJournal::Write(bool listedOnline) {
    // The events are applied, so these lines are about to stand for them.
    _besideOffline.clear();
    _besideOnline.clear();
    if (!_listRetries.IsDue()) {
        // What went beside a list since its last try now stands for applied events, as after a refused write.
        for (Waiting* waiting : {&_waitingOffline, &_waitingOnline}) {
            if (*waiting == Waiting::OfQueuedEvents) *waiting = Waiting::OfAppliedEvents;
        }
        return;
    }
    const std::exception_ptr onlineFailure = TryDrain<OnlineCache>(_carried, _waitingOnline, listedOnline);
    const std::exception_ptr offlineFailure = TryDrain<OfflineCache>(_unsaved, _waitingOffline);
    NoteTry(_listRetries, offlineFailure ? offlineFailure : onlineFailure);
}

void EventJournal::PutBeside(const std::string& line, bool listedOnline) {
    if (listedOnline) _besideOnline.push_back(line);
    _besideOffline.push_back(line);
}

void EventJournal::WriteBeside() {
    if ((_besideOffline.empty() && _besideOnline.empty()) || !_besideRetries.IsDue()) return;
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
    if (failure && !_listRetries.IsRefusing() && !_besideRetries.IsRefusing()) {
        Log::Error(fmt::format("Progress cannot be saved for now. {}", MessageOf(failure)));
    }
    retries.Note(failure != nullptr);
}

}  // namespace GameMeta
