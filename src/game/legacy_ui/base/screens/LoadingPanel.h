#pragma once

#include "engine/scene/Component.h"

namespace Generic {

/// An overlay that stays up until each `Show` has had its `Hide`. A `Hide` too many cancels out the next `Show`.
class LoadingPanel final : public Engine::Component {
public:
    void Show() {
        if (_showCount++ == 0) GetSceneObject().SetActive(true);
    }
    void Hide() {
        if (--_showCount == 0) GetSceneObject().SetActive(false);
    }

private:
    int _showCount = 0;

    REFLECT(LoadingPanel, (Engine::Component))
};

}  // namespace Generic
