#include "generic/values/GameDataFloat.h"

#include <cmath>

#include "runtime/core/Text.h"

using Generic::GameDataFloat;

std::string GameDataFloat::ToString() const {
    return Text::Format("{0}", ToFloat());
}

void Runtime::Serializer<GameDataFloat>::Read(GameDataFloat& value, const Json& json, JsonReader&) {
    const double scaled = std::round(json.AsNumber() * GameDataFloat::FRACTIONAL_OFFSET_INT);
    value = GameDataFloat::FromInternalValue(Saturate<int64_t>(scaled));
}

Json Runtime::Serializer<GameDataFloat>::Write(GameDataFloat value, JsonWriter&) {
    return static_cast<double>(value.InternalValue()) / GameDataFloat::FRACTIONAL_OFFSET_INT;
}
