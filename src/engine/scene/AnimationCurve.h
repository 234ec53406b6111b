#pragma once

#include <span>
#include <vector>

#include "runtime/reflection/Serializer.h"

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes on either side. An infinite one holds the earlier value until the next key.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time, cubic between its keys and level beyond both ends.
/// In content: a number, or a list of keys, each [time, value] (joined by straight lines), [time, value, slope] or
/// [time, value, inTangent, outTangent].
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Sorts the keys by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] static AnimationCurve Constant(float value);
    [[nodiscard]] static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    [[nodiscard]] static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;

    [[nodiscard]] std::span<const Keyframe> Keys() const { return _keys; }
    [[nodiscard]] bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key; 0 without keys.
    [[nodiscard]] float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::AnimationCurve> {
    static void Read(Engine::AnimationCurve& curve, const Json& json, JsonReader& reader);
    static Json Write(const Engine::AnimationCurve& curve, JsonWriter& writer);
};
