#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine::Internal {

/// Steps the routines of all components, in the order in which they were started. A step may start or stop any routine,
/// its own too.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void StopAll(const Component& owner);

    void Update();

private:
    struct Entry {
        RoutineId id{};
        Component* owner = nullptr;  // null once it has ended or was stopped
        Routine routine;
        RoutineWait wait;
        int64_t lastStepFrame = 0;
        bool isStepping = false;
    };

    static void Step(Entry& entry);
    static void End(Entry& entry);

    std::vector<std::unique_ptr<Entry>> _entries;
    uint64_t _lastId = 0;
};

}  // namespace Engine::Internal
