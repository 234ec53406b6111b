#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Clips its object and all below it to its rect, for drawing and for pointers. The clip is always upright.
class RectMask final : public UIBehaviour {
public:
    void Modify(CanvasState& state) const override;

private:
    REFLECT(RectMask, (UIBehaviour))
};

}  // namespace Engine
