/*
 * Keeps events sorted by begin, then end time, so a search can stop at the first that lies ahead.
 * Each pass has a number, and an entry bearing it is skipped. That lets the search restart from
 * the front after each action, whatever the action did to the list.
 */
#include "generic/events/TimeEventQueue.h"

#include <algorithm>

namespace Generic {

void TimeEventQueue::Schedule(const TimeEvent& event) {
    if (event == TimeEvent()) return;
    const auto isEarlier = [](const TimeEvent& a, const TimeEvent& b) { return a.CompareTo(b) < 0; };
    // The upper bound places it behind entries with equal times, so those run in the order they
    // were scheduled.
    _entries.insert(std::ranges::upper_bound(_entries, event, isEarlier, &Entry::event), {event, _nextId++, _pass});
}

void TimeEventQueue::Cancel(const TimeEvent& event) {
    const auto found = std::ranges::find(_entries, event, &Entry::event);
    if (found != _entries.end()) _entries.erase(found);
}

void TimeEventQueue::RunDue(float now) {
    ++_pass;
    while (Entry* due = NextDue(now)) {
        due->pass = _pass;
        // A copy, and found again by its id: the action may move or remove the entry.
        const Entry running = *due;
        running.event.action.TryInvoke();
        // A span from 1 to 3 is kept at 2.9 and dropped after its run at 3.
        if (now < running.event.endTime) continue;
        std::erase_if(_entries, [&running](const Entry& entry) { return entry.id == running.id; });
    }
}

TimeEventQueue::Entry* TimeEventQueue::NextDue(float now) {
    for (Entry& entry : _entries) {
        if (now < entry.event.beginTime) break;
        if (entry.pass != _pass) return &entry;
    }
    return nullptr;
}

}  // namespace Generic
