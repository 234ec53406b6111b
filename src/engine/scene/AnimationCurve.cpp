/*
 * Evaluates curves made of cubic pieces and converts them from and to JSON. Reading takes the
 * short key forms and fills in the slopes they leave out, while writing puts out all four numbers.
 * Every curve built from keys passes through the sorting constructor, and Evaluate finds the span
 * around a time and blends its two keys.
 */
#include "engine/scene/AnimationCurve.h"

#include <cmath>

#include "engine/scene/KeySpan.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Two keys at the same time make a step, whose slope is taken as 0 rather than dividing by
    // zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Keyframe ReadKey(const Json& json, JsonReader& reader) {
    std::array<float, 4> numbers{};
    const size_t count = json.AsArray().size();
    if (count < 2 || count > numbers.size()) reader.Fail("A key is a time, a value, and up to two slopes.");
    for (size_t i = 0; i < count; ++i) Serializer<float>::Read(numbers[i], json.AsArray()[i], reader);
    // A third number serves both sides: [1, 2, 3] has slopes 3 and 3. With two numbers both stay 0
    // until ReadKeys fills them in.
    return {numbers[0], numbers[1], numbers[2], count == 3 ? numbers[2] : numbers[3]};
}

std::vector<Keyframe> ReadKeys(const Json::Array& elements, JsonReader& reader) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < elements.size(); ++i) {
        const JsonReader::Step step(reader, i);
        keys.push_back(ReadKey(elements[i], reader));
        // Equal times are allowed. The order matters here although the constructor sorts, because
        // each key's neighbours give its slopes below.
        if (i > 0 && keys[i].time < keys[i - 1].time) reader.Fail("The keys must be in order of time.");
    }
    // A second pass, since an outgoing slope needs the following key. For [0, 0], [1, 2], [3, 2]
    // the middle key gets 2 coming in and 0 going out. The outer sides of the end keys stay 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (elements[i].AsArray().size() > 2) continue;
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    return keys;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Internal::SortByTime(_keys);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{.value = value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    // With both slopes equal to the line's own, the square and cube terms in Evaluate cancel to 0.
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Slopes are left at 0, so the curve starts and ends level: from 0 to 1 it gives about 0.156 a
    // quarter of the way and 0.5 halfway.
    return AnimationCurve({Keyframe{startTime, startValue}, Keyframe{endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto [from, to, t] = Internal::FindKeySpan(_keys, time);
    // Infinite slopes must leave here, or the sums below would become infinite or not a number.
    if (t == 0 || std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    // The cubic that has both keys' values and slopes.
    const float rise = to.value - from.value;
    // Slopes are per unit of time but t runs from 0 to 1, so they are scaled by the span: 3 over a
    // span of 2 becomes 6.
    const float startSlope = from.outTangent * (to.time - from.time);
    const float endSlope = to.inTangent * (to.time - from.time);
    const float square = 3 * rise - 2 * startSlope - endSlope;
    const float cube = startSlope + endSlope - 2 * rise;
    return from.value + t * (startSlope + t * (square + t * cube));
}

}  // namespace Engine

void Serializer<Engine::AnimationCurve>::Read(Engine::AnimationCurve& curve, const Json& json, JsonReader& reader) {
    curve = json.IsNumber() ? Engine::AnimationCurve::Constant(static_cast<float>(json.AsNumber()))
                            : Engine::AnimationCurve(Engine::ReadKeys(json.AsArray(), reader));
}

Json Serializer<Engine::AnimationCurve>::Write(const Engine::AnimationCurve& curve, JsonWriter&) {
    Json::Array keys;
    // Slopes worked out on reading are written as plain numbers: [0, 0], [1, 2] comes back as [0,
    // 0, 0, 2], [1, 2, 2, 0].
    for (const auto& key : curve.Keys())
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}
