#pragma once

#include "engine/ui/core/Graphic.h"

namespace Infrastructure {

/// An area that pointers hit and that draws nothing.
class EmptyGraphic final : public Engine::Graphic {
    REFLECT(EmptyGraphic, (Engine::Graphic))
};

}  // namespace Infrastructure
