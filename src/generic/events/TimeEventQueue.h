#pragma once

#include <cstdint>
#include <vector>

#include "generic/events/TimeEvent.h"

namespace Generic {

/// The scheduled time events, ordered by their times. One that is scheduled twice has two entries.
class TimeEventQueue {
public:
    void Schedule(const TimeEvent& event);
    /// Removes one equal entry, if there is one.
    void Cancel(const TimeEvent& event);

    /// Runs each due event once and drops those that have ended. An action may cancel any event, which then does not
    /// run, and schedule others, which wait for the next pass. One that throws ends the pass and stays due.
    void RunDue(float now);

private:
    struct Entry {
        TimeEvent event;
        uint64_t id;
        /// The pass that it last ran in, or was scheduled in.
        uint64_t pass;
    };

    [[nodiscard]] Entry* NextDue(float now);

    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
    uint64_t _pass = 0;
};

}  // namespace Generic
