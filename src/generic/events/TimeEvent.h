#pragma once

#include <compare>
#include <utility>

#include "runtime/core/Delegate.h"

namespace Generic {

/// An action for a moment, or for every frame of a span, of the scaled game time. It runs in the late update, from the
/// first one at or after `beginTime` up to and including the first one at or after `endTime`.
///
/// To cancel one, keep the value that was scheduled. Scheduling or cancelling the empty event does nothing.
struct TimeEvent {
    float beginTime = 0;
    float endTime = 0;
    Action action;

    TimeEvent() = default;
    TimeEvent(float time, Action action) : TimeEvent(time, time, std::move(action)) {}
    TimeEvent(float beginTime, float endTime, Action action)
        : beginTime(beginTime), endTime(endTime), action(std::move(action)) {}

    /// Not scheduled yet.
    [[nodiscard]] static TimeEvent CreateDelayEvent(Action action, float delay);

    void Schedule() const;
    void Cancel() const;

    /// By its times alone, whereas `==` also compares the action.
    [[nodiscard]] std::partial_ordering CompareTo(const TimeEvent& other) const {
        return std::pair(beginTime, endTime) <=> std::pair(other.beginTime, other.endTime);
    }

    bool operator==(const TimeEvent&) const = default;
};

}  // namespace Generic
