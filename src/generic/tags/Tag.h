#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/reflection/Serializer.h"

namespace Generic {

/// A mark on an entity or on the world, which conditions can test. Dots part its levels: "mob.boss" lies below "mob".
/// In content it is just its text.
struct Tag {
    std::string value;

    Tag() = default;
    Tag(std::string value) : value(std::move(value)) {}
    Tag(const char* value) : value(value) {}

    operator const std::string&() const { return value; }
    [[nodiscard]] const std::string& ToString() const { return value; }

    bool operator==(const Tag&) const = default;
};

}  // namespace Generic

template <>
struct std::hash<Generic::Tag> {
    size_t operator()(const Generic::Tag& tag) const { return std::hash<std::string>()(tag.value); }
};

template <>
struct Runtime::Serializer<Generic::Tag> {
    static void Read(Generic::Tag& tag, const Json& json, JsonReader&) { tag.value = json.AsString(); }
    static Json Write(const Generic::Tag& tag, JsonWriter&) { return tag.value; }
};
