#include "runtime/reflection/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "runtime/core/Text.h"

inline namespace Runtime {

class Json::Printer {
public:
    explicit Printer(JsonLayout layout) : _isIndented(layout == JsonLayout::Indented) {}

    std::string Take() { return std::move(_text); }

    void Print(const Json& json) {
        std::visit([this](const auto& value) { Print(value); }, json._value);
    }

private:
    void Print(std::monostate) { _text += "null"; }
    void Print(bool value) { _text += value ? "true" : "false"; }
    void Print(int64_t value) { _text += std::to_string(value); }
    void Print(const Array& array) { PrintAll('[', array, ']'); }
    void Print(const Object& object) { PrintAll('{', object, '}'); }

    void Print(std::floating_point auto value) {
        const std::string digits = Text::ToString(value);
        if (!std::isfinite(value)) return Print(digits);
        _text += digits;
        if (digits.find_first_of(".E") == std::string::npos) _text += ".0";
    }

    void Print(const std::string& value) {
        constexpr std::u32string_view ESCAPED = U"\"\\\b\f\n\r\t";
        _text += '"';
        for (size_t position = 0; position < value.size();) {
            const char32_t character = Text::NextCodePoint(value, position);
            if (const size_t index = ESCAPED.find(character); index != std::u32string_view::npos) {
                _text += {'\\', "\"\\bfnrt"[index]};
            } else if (character < 0x20 || character == 0x85 || character == 0x2028 || character == 0x2029) {
                _text += fmt::format("\\u{:04x}", static_cast<uint32_t>(character));
            } else {
                Text::AppendCodePoint(_text, character);
            }
        }
        _text += '"';
    }

    void Print(const Member& member) {
        Print(member.first);
        _text += _isIndented ? ": " : ":";
        Print(member.second);
    }

    void PrintAll(char open, const auto& items, char close) {
        _text += open;
        ++_depth;
        for (const auto& item : items) {
            if (&item != &items.front()) _text += ',';
            BreakLine();
            Print(item);
        }
        --_depth;
        if (!items.empty()) BreakLine();
        _text += close;
    }

    void BreakLine() {
        if (_isIndented) _text.append("\n").append(2 * _depth, ' ');
    }

    std::string _text;
    size_t _depth = 0;
    bool _isIndented;
};

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

std::string Json::ToString(JsonLayout layout) const {
    Printer printer(layout);
    printer.Print(*this);
    return printer.Take();
}

template <class T>
const T& Json::As(const char* expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    constexpr const char* KINDS[] = {"null",       "a boolean", "an integer", "a fraction",
                                     "a fraction", "a text",    "an array",   "an object"};
    throw JsonException(fmt::format("Expected {}, found {}.", expected, KINDS[_value.index()]));
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

bool Json::AsBool() const {
    return As<bool>("a boolean");
}

int64_t Json::AsInteger() const {
    return As<int64_t>("an integer");
}

double Json::AsNumber() const {
    if (IsInteger()) return static_cast<double>(AsInteger());
    if (const float* value = std::get_if<float>(&_value)) return *value;
    return As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const auto member = std::ranges::find(AsObject(), name, &Member::first);
    return member == AsObject().end() ? nullptr : &member->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) _value = Object();
    if (Json* present = Find(name)) return *present = std::move(value);
    return AsObject().emplace_back(name, std::move(value)).second;
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

}  // namespace Runtime
