#pragma once

#include "runtime/reflection/TypeInfo.h"

inline namespace Runtime {

/// Which objects get a "$type".
enum class JsonTypeNames {
    None,
    /// Those whose run-time type is not the declared type of their place.
    Auto,
    /// Every record and collection; a collection becomes "$type" and "$values".
    All,
};

/// Turns objects into JSON values. Every member is written, defaults and nulls too, unless its type omits it unset.
class JsonWriter {
public:
    explicit JsonWriter(JsonTypeNames typeNames = JsonTypeNames::Auto, JsonLayout layout = JsonLayout::Compact)
        : _typeNames(typeNames), _layout(layout) {}

    /// The layout in which the result will be printed, for converters that embed JSON text.
    [[nodiscard]] JsonLayout Layout() const { return _layout; }

    /// Writes an object held in a place of type `declared`. One that contains itself is a `JsonException`.
    [[nodiscard]] Json Write(ObjectRef object, const TypeInfo& declared);
    [[nodiscard]] Json WriteRecord(ObjectRef object);
    [[nodiscard]] Json WriteCollection(Json::Array elements, const TypeInfo& type) const;

private:
    JsonTypeNames _typeNames;
    JsonLayout _layout;
    int _depth = 0;
};

}  // namespace Runtime
