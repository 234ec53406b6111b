#pragma once

#include "engine/ui/core/Alignment.h"
#include "runtime/reflection/Serializer.h"

namespace Engine {

/// Distances inwards from the edges of a rectangle.
struct RectOffset {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] Vec2 BottomLeft() const { return {left, bottom}; }
    [[nodiscard]] Vec2 TopLeft() const { return {left, top}; }
    [[nodiscard]] Vec2 TopRight() const { return {right, top}; }
    /// What both edges of each axis take together.
    [[nodiscard]] Vec2 Total() const { return BottomLeft() + TopRight(); }

    bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine

/// One number for all edges, [horizontal, vertical], or [left, top, right, bottom].
template <>
struct Runtime::Serializer<Engine::RectOffset> {
    static void Read(Engine::RectOffset& offset, const Json& json, JsonReader& reader);
};
