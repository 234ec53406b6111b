#pragma once

#include "engine/scene/Component.h"

namespace Generic {

/// The object below which all screens lie.
class ScreenRoot final : public Engine::Component {
public:
    /// Initializes every screen, active or not, in hierarchy order, and then late-initializes them. It shows none.
    void Initialize() const;

    REFLECT(ScreenRoot, (Engine::Component))
};

}  // namespace Generic
