#pragma once

#include <span>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/reflection/Serializer.h"

namespace Engine {

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// A colour over time, blended between its keys and level beyond both ends.
/// In content: a colour, a list of colours spread evenly over 0 to 1, or a list of [time, colour].
class Gradient {
public:
    Gradient() = default;
    /// Sorts the keys by time.
    explicit Gradient(std::vector<GradientKey> keys);
    Gradient(Color start, Color end) : _keys{{0, start}, {1, end}} {}

    /// White without keys.
    [[nodiscard]] Color Evaluate(float time) const;
    [[nodiscard]] std::span<const GradientKey> Keys() const { return _keys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> _keys;
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::Gradient> {
    static void Read(Engine::Gradient& gradient, const Json& json, JsonReader& reader);
};
