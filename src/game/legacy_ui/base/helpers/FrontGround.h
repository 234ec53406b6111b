#pragma once

#include "engine/scene/Component.h"

namespace Generic {

/// The place for overlays that must lie over all around them. The one enabled last is the current one, and takes the
/// active overlays from the one before. Disabling it hands the role back, but not the overlays.
class FrontGroundPointHelper final : public Engine::Component {
public:
    ~FrontGroundPointHelper() override;

private:
    void OnEnable() override { BecomeCurrent(); }
    void OnDisable() override;

    void BecomeCurrent();
    void TakeActiveChildrenOf(const FrontGroundPointHelper& other) const;

    Engine::Handle<FrontGroundPointHelper> _previousFrontGroundPoint;

    REFLECT(FrontGroundPointHelper, (Engine::Component))
};

/// Moves its object below the current point whenever it is enabled, keeping its place on the screen.
/// Without a point it stays where it is.
class FrontGroundHelper final : public Engine::Component {
    void OnEnable() override;

    REFLECT(FrontGroundHelper, (Engine::Component))
};

}  // namespace Generic
