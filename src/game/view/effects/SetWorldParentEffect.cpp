/*
 * Records each target's parent and local placement in `Initialize`, detaches the targets at the
 * beginning and restores the record at the end. Entry `i` belongs to target `i`, so the targets
 * must keep their order.
 */
#include "game/view/effects/SetWorldParentEffect.h"

namespace GameLogic {

void SetWorldParentEffect::Initialize() {
    _restoreData.clear();
    for (const auto& target : targets) {
        _restoreData.push_back(
            {target->Parent(), target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
    }
}

void SetWorldParentEffect::BeginTransition() {
    for (const auto& target : targets) target->SetParent(nullptr);
}

void SetWorldParentEffect::EndTransition() {
    for (size_t i = 0; i < _restoreData.size(); ++i) {
        Engine::Transform& target = *targets[i];
        const auto& [parent, position, rotation, scale] = _restoreData[i];
        // The parent comes first, because the local values below are relative to it.
        target.SetParent(parent, false);
        target.SetLocalPosition(position);
        target.SetLocalRotation(rotation);
        target.SetLocalScale(scale);
    }
}

}  // namespace GameLogic
