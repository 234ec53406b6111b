#pragma once

#include <concepts>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "runtime/core/Bytes.h"
#include "runtime/core/DateTime.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Serializer.h"

inline namespace Runtime {

namespace Detail {

[[nodiscard]] int64_t ReadInteger(const Json& json, int64_t min, uint64_t max);
[[nodiscard]] int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, int64_t min, uint64_t max);
void ReadFloats(std::span<float> values, const Json& json, const JsonReader& reader);
[[nodiscard]] Json WriteFloats(std::span<const float> values);

}  // namespace Detail

/// Declares a serializer whose two functions are defined in a source file.
#define DECLARE_SERIALIZER(Type)                                             \
    template <>                                                              \
    struct Serializer<Type> {                                                \
        static void Read(Type& value, const Json& json, JsonReader& reader); \
        static Json Write(const Type& value, JsonWriter& writer);            \
    }

DECLARE_SERIALIZER(bool);
/// Also the texts "Infinity", "-Infinity" and "NaN", except in content.
DECLARE_SERIALIZER(float);
DECLARE_SERIALIZER(double);
/// Null reads as empty; use an optional where the two differ.
DECLARE_SERIALIZER(std::string);
/// Base64.
DECLARE_SERIALIZER(Bytes);
DECLARE_SERIALIZER(DateTime);
DECLARE_SERIALIZER(Guid);
/// Any value, kept as it is.
DECLARE_SERIALIZER(Json);
/// [x, y, z, w], or three Euler angles in degrees.
DECLARE_SERIALIZER(Quat);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
DECLARE_SERIALIZER(Color);
/// [x, y, width, height].
DECLARE_SERIALIZER(Rect);
DECLARE_SERIALIZER(IVec2);

#undef DECLARE_SERIALIZER

template <std::integral T>
struct Serializer<T> {
    static void Read(T& value, const Json& json, JsonReader&) {
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value, JsonWriter&) { return Narrow<int64_t>(+value); }
};

/// Written as a number. Read from that, or from the names of a reflected enum.
template <class T>
    requires std::is_enum_v<T>
struct Serializer<T> {
    static void Read(T& value, const Json& json, JsonReader&) {
        using Limits = std::numeric_limits<std::underlying_type_t<T>>;
        value = static_cast<T>(Detail::ReadEnum(json, EnumEntries<T>(), Limits::min(), Limits::max()));
    }
    static Json Write(T value, JsonWriter&) { return static_cast<int64_t>(value); }
};

/// [x, y, …]; one number stands for all the components.
template <glm::length_t LENGTH>
struct Serializer<glm::vec<LENGTH, float>> {
    static void Read(glm::vec<LENGTH, float>& value, const Json& json, JsonReader& reader) {
        Detail::ReadFloats({&value.x, LENGTH}, json, reader);
    }
    static Json Write(const glm::vec<LENGTH, float>& value, JsonWriter&) {
        return Detail::WriteFloats({&value.x, LENGTH});
    }
};

}  // namespace Runtime
