#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Clips its object and all below it to its rect, for drawing and for pointers. The clip is always upright. Either
/// axis can be left alone: a list that runs up and down then lets what its items show spread out sideways.
class RectMask final : public UIBehaviour {
public:
    void Modify(CanvasState& state) const override;

private:
    bool _clipsHorizontally = true;
    bool _clipsVertically = true;

    REFLECT(RectMask, (UIBehaviour), _clipsHorizontally, _clipsVertically)
};

}  // namespace Engine
