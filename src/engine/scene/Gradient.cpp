/*
 * Reads colour gradients from content and evaluates them. Reading turns each accepted form into
 * keys with a time, and the constructor sorts them once, which Evaluate relies on to search for
 * the neighbours of a time.
 */
#include "engine/scene/Gradient.h"

#include "engine/scene/KeySpan.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine {
namespace {

GradientKey ReadKey(const Json& json, float evenTime, JsonReader& reader) {
    GradientKey key{.time = evenTime};
    // Only an array of exactly two elements counts as a time and a colour. Anything else is read
    // whole as a colour and keeps the even time.
    const bool hasTime = json.IsArray() && json.AsArray().size() == 2;
    if (hasTime) Serializer<float>::Read(key.time, json.AsArray().front(), reader);
    Serializer<Color>::Read(key.color, hasTime ? json.AsArray().back() : json, reader);
    return key;
}

std::vector<GradientKey> ReadKeys(const Json& json, JsonReader& reader) {
    if (json.IsString()) return {ReadKey(json, 0, reader)};
    const Json::Array& elements = json.AsArray();
    std::vector<GradientKey> keys;
    for (size_t i = 0; i < elements.size(); ++i) {
        const JsonReader::Step step(reader, i);
        // Three elements get the times 0, 0.5 and 1. An element with a time of its own overrides
        // this.
        const float evenTime = InverseLerp(0, static_cast<float>(elements.size() - 1), static_cast<float>(i));
        keys.push_back(ReadKey(elements[i], evenTime, reader));
    }
    return keys;
}

}  // namespace

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    Internal::SortByTime(_keys);
}

Color Gradient::Evaluate(float time) const {
    // FindKeySpan reads the first and last key, so it must not get an empty list.
    if (_keys.empty()) return Color::White();
    // Between keys at 0.2 and 0.6, time 0.3 gives the fraction 0.25.
    const auto [from, to, fraction] = Internal::FindKeySpan(_keys, time);
    return Lerp(from.color, to.color, fraction);
}

}  // namespace Engine

void Serializer<Engine::Gradient>::Read(Engine::Gradient& gradient, const Json& json, JsonReader& reader) {
    gradient = Engine::Gradient(Engine::ReadKeys(json, reader));
}
