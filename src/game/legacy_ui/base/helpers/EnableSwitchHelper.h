#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Generic {

/// Shows other objects while its own is switched off, and hides them while it is on.
class EnableSwitchHelper final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> reverseEnabling;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

    void Refresh() const {
        for (Engine::SceneObject* object : reverseEnabling) {
            if (object) object->SetActive(!GetSceneObject().ActiveSelf());
        }
    }

    REFLECT(EnableSwitchHelper, (Engine::Component), reverseEnabling)
};

}  // namespace Generic
