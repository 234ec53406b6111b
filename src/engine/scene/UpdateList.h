#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "runtime/core/Log.h"

namespace Engine::Internal {

/// Calls a component's callback, and logs what it throws.
inline void CallGuarded(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (...) {
        Log::Exception(std::current_exception(), component.Name());
    }
}

/// The components that get one kind of update, in the order of their adding.
/// During a run one may be removed, and is then passed over, or added, and then waits for the next run.
class UpdateList {
public:
    UpdateList(Component::UpdateKind kind, void (Component::*callback)()) : _kind(kind), _callback(callback) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void CloseGaps();

    Component::UpdateKind _kind;
    void (Component::*_callback)();
    std::vector<Component*> _components;  // null where one was removed
    bool _hasGaps = false;
};

}  // namespace Engine::Internal
