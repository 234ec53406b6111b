#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Infrastructure {

/// Keeps its object and all below it in colour on a control that is greyed out, for what must still read there: a
/// price that is too high stays red on a button that cannot be pressed.
class ColorKeeper final : public Engine::UIBehaviour {
public:
    void Modify(Engine::CanvasState& state) const override;

    REFLECT(ColorKeeper, (Engine::UIBehaviour))
};

}  // namespace Infrastructure
