/*
 * Converts the basic value types to and from JSON. Readers check shape and range and throw a
 * `JsonException` on a mismatch, while writers produce one fixed form, even where a reader accepts
 * several. Numbers pass through a few shared helpers: floats through `ReadFloat`, which heeds the
 * reader's dialect, and bounded integers and enums through `ReadInteger`. Most composite values
 * are read in full before the target is assigned, so a failure leaves it unchanged.
 */
#include "runtime/reflection/ValueSerializers.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "runtime/core/Text.h"
#include "runtime/reflection/JsonReader.h"

inline namespace Runtime {
namespace {

// `expected` completes the sentence of the error, so it needs its own article or quotes.
template <class T>
T Parsed(std::optional<T> value, const char* expected) {
    if (!value) throw JsonException(fmt::format("The text is not {}.", expected));
    return *value;
}

/// The saves write a number that is not finite as a text. Content is written by hand, and has only finite numbers.
double ReadDouble(const Json& json, JsonDialect dialect) {
    if (!json.IsString()) return json.AsNumber();
    if (dialect == JsonDialect::Authored) throw JsonException("Expected a number, which is finite and not a text.");
    auto value = Text::TryParse<double>(json.AsString());
    // Drops finite results, so that a number has one form: the text "1.5" parses, is finite and is
    // refused, although the number 1.5 is accepted.
    if (value && std::isfinite(*value)) value.reset();
    return Parsed(value, "\"Infinity\", \"-Infinity\" or \"NaN\"");
}

float ReadFloat(const Json& json, JsonDialect dialect) {
    const double value = ReadDouble(json, dialect);
    const auto narrowed = static_cast<float>(value);
    // 1e39 is finite as a double but becomes infinite as a float, and is refused. An infinity that
    // a save wrote as text is infinite before the cast too, and passes.
    if (std::isfinite(value) && !std::isfinite(narrowed)) throw JsonException("The number is too large for a float.");
    return narrowed;
}

// Returns a reference into `json`, which must outlive its use. The exact count lets callers index
// or fill a fixed array without further checks.
const Json::Array& ComponentsOf(const Json& json, size_t count) {
    if (json.AsArray().size() != count) throw JsonException(fmt::format("Expected {} numbers.", count));
    return json.AsArray();
}

template <size_t COUNT>
std::array<float, COUNT> ReadComponents(const Json& json, const JsonReader& reader) {
    std::array<float, COUNT> values{};
    // The count is checked before the first component is written, so `values` cannot overflow.
    std::ranges::transform(ComponentsOf(json, COUNT), values.begin(),
                           [&reader](const Json& component) { return ReadFloat(component, reader.Dialect()); });
    return values;
}

int ReadInt(const Json& json) {
    return Narrow<int>(json.AsInteger());
}

}  // namespace

// The bounds differ in sign so that one function serves signed and unsigned types of every width
// up to 64 bits.
int64_t Detail::ReadInteger(const Json& json, int64_t min, uint64_t max) {
    const int64_t value = json.AsInteger();
    // A plain `>` would convert a negative value to unsigned: -1 would become the largest 64-bit
    // number and exceed every smaller `max`. `cmp_greater` compares the true values.
    if (value < min || std::cmp_greater(value, max)) {
        throw JsonException(fmt::format("{} lies outside {} to {}.", value, min, max));
    }
    return value;
}

int64_t Detail::ReadEnum(const Json& json, std::span<const EnumEntry> entries, int64_t min, uint64_t max) {
    // A number is checked against the range alone, so one that has no name among the entries is
    // accepted.
    if (!json.IsString()) return ReadInteger(json, min, max);
    // A named value passes the same range check as a number.
    if (const auto value = ParseEnum(entries, json.AsString())) return ReadInteger(*value, min, max);

    // Gathered only on failure, to tell the author of the JSON which names exist.
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) names.emplace_back(entry.name);
    throw JsonException(fmt::format("[ {} ] is not one of: {}.", json.AsString(), Text::Join(names, ", ")));
}

void Detail::ReadFloats(std::span<float> values, const Json& json, const JsonReader& reader) {
    const auto read = [&reader](const Json& component) { return ReadFloat(component, reader.Dialect()); };
    // One number stands for all components: 2 read into three floats gives 2, 2, 2. A text such as
    // "NaN" is no number here and can only stand inside an array.
    if (json.IsNumber()) {
        std::ranges::fill(values, read(json));
    } else {
        // Writes straight into the target, so when a later component fails, the earlier ones have
        // already changed.
        std::ranges::transform(ComponentsOf(json, values.size()), values.begin(), read);
    }
}

// Writes an array even when all components are equal, so the short form does not survive a round
// trip.
Json Detail::WriteFloats(std::span<const float> values) {
    return Json::Array(values.begin(), values.end());
}

void Serializer<bool>::Read(bool& value, const Json& json, JsonReader&) {
    value = json.AsBool();
}

Json Serializer<bool>::Write(const bool& value, JsonWriter&) {
    return value;
}

void Serializer<float>::Read(float& value, const Json& json, JsonReader& reader) {
    value = ReadFloat(json, reader.Dialect());
}

Json Serializer<float>::Write(const float& value, JsonWriter&) {
    return value;
}

void Serializer<double>::Read(double& value, const Json& json, JsonReader& reader) {
    value = ReadDouble(json, reader.Dialect());
}

Json Serializer<double>::Write(const double& value, JsonWriter&) {
    return value;
}

void Serializer<std::string>::Read(std::string& value, const Json& json, JsonReader&) {
    // Null reads as an empty string, but an empty string is written as a text, not as null.
    value = json.IsNull() ? "" : json.AsString();
}

Json Serializer<std::string>::Write(const std::string& value, JsonWriter&) {
    return value;
}

void Serializer<Bytes>::Read(Bytes& value, const Json& json, JsonReader&) {
    // Null reads as no bytes; any other value must be Base64 text.
    value = json.IsNull() ? Bytes() : Base64::Decode(json.AsString());
}

Json Serializer<Bytes>::Write(const Bytes& value, JsonWriter&) {
    return Base64::Encode(value);
}

void Serializer<DateTime>::Read(DateTime& value, const Json& json, JsonReader&) {
    value = Parsed(DateTime::TryParse(json.AsString()), "an ISO 8601 date");
}

Json Serializer<DateTime>::Write(const DateTime& value, JsonWriter&) {
    return value.ToString();
}

void Serializer<Guid>::Read(Guid& value, const Json& json, JsonReader&) {
    value = Parsed(Guid::TryParse(json.AsString()), "a GUID");
}

Json Serializer<Guid>::Write(const Guid& value, JsonWriter&) {
    return value.ToString();
}

void Serializer<Json>::Read(Json& value, const Json& json, JsonReader&) {
    // Takes the JSON over as it is, for members whose content is interpreted elsewhere.
    value = json;
}

Json Serializer<Json>::Write(const Json& value, JsonWriter&) {
    return value;
}

void Serializer<Quat>::Read(Quat& value, const Json& json, JsonReader& reader) {
    // The length chooses the form: three numbers are Euler angles, four a quaternion. Any other
    // length takes the second branch and fails its count check there.
    if (json.AsArray().size() == 3) {
        const auto [x, y, z] = ReadComponents<3>(json, reader);
        value = FromEuler({x, y, z});
    } else {
        const auto [x, y, z, w] = ReadComponents<4>(json, reader);
        // JSON has w last but the constructor takes it first: [0, 0, 0, 1] becomes `Quat(1, 0, 0,
        // 0)`, which is no rotation.
        value = Quat(w, x, y, z);
    }
}

Json Serializer<Quat>::Write(const Quat& value, JsonWriter&) {
    // Always the four-number form, so angles come back from a round trip as a quaternion.
    return Json::Array{value.x, value.y, value.z, value.w};
}

void Serializer<Color>::Read(Color& value, const Json& json, JsonReader& reader) {
    if (json.IsString()) {
        value = Parsed(Color::TryParse(json.AsString()), "\"#RRGGBB\" or \"#RRGGBBAA\"");
    } else {
        // The array form needs its alpha; three numbers are refused, whereas the text form may
        // omit it.
        const auto [r, g, b, a] = ReadComponents<4>(json, reader);
        value = {r, g, b, a};
    }
}

Json Serializer<Color>::Write(const Color& value, JsonWriter&) {
    // Writes the components as floats, as two hex digits each would round them to 256 steps.
    return Json::Array{value.r, value.g, value.b, value.a};
}

void Serializer<Rect>::Read(Rect& value, const Json& json, JsonReader& reader) {
    const auto [x, y, width, height] = ReadComponents<4>(json, reader);
    value = {x, y, width, height};
}

Json Serializer<Rect>::Write(const Rect& value, JsonWriter&) {
    return Json::Array{value.x, value.y, value.width, value.height};
}

void Serializer<IVec2>::Read(IVec2& value, const Json& json, JsonReader&) {
    // The count is checked first, which makes the two indexes below valid.
    const Json::Array& components = ComponentsOf(json, 2);
    value = {ReadInt(components[0]), ReadInt(components[1])};
}

Json Serializer<IVec2>::Write(const IVec2& value, JsonWriter&) {
    return Json::Array{value.x, value.y};
}

}  // namespace Runtime
