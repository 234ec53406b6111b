#pragma once

#include <box2d/b2_math.h>

#include "runtime/core/Math.h"

/// Private to this library: its users do not see Box2D.
namespace Engine::Internal {

[[nodiscard]] inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

[[nodiscard]] inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace Engine::Internal
