#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/Exception.h"

inline namespace Runtime {

/// A JSON text is malformed, or a value does not fit its type. The message says where.
class JsonException : public FormatException {
public:
    using FormatException::FormatException;
};

enum class JsonLayout { Compact, Indented };
enum class JsonComments { Refuse, Allow };

/// A JSON value. An object keeps its members in the order in which they came.
/// Every `As…` throws a `JsonException` when the value is of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    static constexpr int MAX_DEPTH = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _value(static_cast<int64_t>(value)) {}
    Json(float value) : _value(value) {}
    Json(double value) : _value(value) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}

    // Out of line: they are recursive and large.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Reads a text that is exactly one value, nested no deeper than `MAX_DEPTH`.
    [[nodiscard]] static Json Parse(std::string_view text, JsonComments comments = JsonComments::Refuse);
    /// A float takes the fewest digits that read back the same; one that is not finite becomes a text ("NaN").
    [[nodiscard]] std::string ToString(JsonLayout layout = JsonLayout::Compact) const;

    [[nodiscard]] bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    [[nodiscard]] bool IsBool() const { return std::holds_alternative<bool>(_value); }
    [[nodiscard]] bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string>(_value); }
    [[nodiscard]] bool IsArray() const { return std::holds_alternative<Array>(_value); }
    [[nodiscard]] bool IsObject() const { return std::holds_alternative<Object>(_value); }

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int64_t AsInteger() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] Array& AsArray();
    [[nodiscard]] const Object& AsObject() const;
    [[nodiscard]] Object& AsObject();

    /// The member of that name; null when there is none, or when this is no object.
    [[nodiscard]] const Json* Find(std::string_view name) const;
    [[nodiscard]] Json* Find(std::string_view name);
    /// Replaces the member where it stands, or adds it last. A null value becomes an object first.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    class Printer;

    template <class T>
    [[nodiscard]] const T& As(const char* expected) const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, Array, Object> _value;
};

}  // namespace Runtime
