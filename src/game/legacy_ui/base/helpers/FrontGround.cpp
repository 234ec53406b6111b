#include "game/legacy_ui/base/helpers/FrontGround.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Transform.h"

namespace Generic {

using Engine::Transform;
using CurrentPoint = Corvantis::ServiceLocator<FrontGroundPointHelper>;

FrontGroundPointHelper::~FrontGroundPointHelper() {
    // A later point may have handed the role back to it after it was disabled.
    CurrentPoint::UnRegister(this);
}

void FrontGroundPointHelper::OnDisable() {
    CurrentPoint::UnRegister(this);
    if (_previousFrontGroundPoint) _previousFrontGroundPoint->BecomeCurrent();
}

void FrontGroundPointHelper::BecomeCurrent() {
    FrontGroundPointHelper* other = CurrentPoint::Instance();
    if (other && other != this) {
        _previousFrontGroundPoint = other;
        TakeActiveChildrenOf(*other);
    }
    CurrentPoint::Register(this);
}

void FrontGroundPointHelper::TakeActiveChildrenOf(const FrontGroundPointHelper& other) const {
    const auto children = other.GetTransform().Children();
    for (Transform* child : std::vector(children.begin(), children.end())) {
        // A point inside an overlay cannot take that overlay.
        if (child->GetSceneObject().ActiveSelf() && !GetTransform().IsChildOf(*child))
            child->SetParent(&GetTransform());
    }
}

void FrontGroundHelper::OnEnable() {
    if (const auto* point = CurrentPoint::Instance()) GetTransform().SetParent(&point->GetTransform());
}

}  // namespace Generic
