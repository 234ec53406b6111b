/*
 * Each component remembers its slot, so removing it needs no search and leaves a null behind. Gaps
 * are closed only before a run begins, which keeps the slots steady while callbacks add and
 * remove.
 */
#include "engine/scene/UpdateList.h"

#include "runtime/core/Convert.h"

namespace Engine::Internal {

void UpdateList::Add(Component& component) {
    int& slot = component._updateSlots[_kind];
    if (slot != Component::NOT_LISTED || !component._wantsUpdate[_kind]) return;
    slot = CountOf(_components);
    _components.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    int& slot = component._updateSlots[_kind];
    if (slot == Component::NOT_LISTED) return;
    _components[slot] = nullptr;
    slot = Component::NOT_LISTED;
    _hasGaps = true;
}

void UpdateList::Run() {
    if (_hasGaps) CloseGaps();
    const size_t count = _components.size();
    // Goes by index because a callback may add a component and make the vector reallocate; the
    // count taken beforehand leaves newcomers out.
    for (size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (!component) continue;
        CallGuarded(*component, _callback);
        if (!component->_wantsUpdate[_kind]) Remove(*component);
    }
}

void UpdateList::CloseGaps() {
    std::erase(_components, nullptr);
    for (int i = 0; i < CountOf(_components); ++i) _components[i]->_updateSlots[_kind] = i;
    _hasGaps = false;
}

}  // namespace Engine::Internal
