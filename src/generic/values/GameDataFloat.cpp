#include "generic/values/GameDataFloat.h"

#include "runtime/core/Text.h"

using Generic::GameDataFloat;

std::string GameDataFloat::ToString() const {
    return Text::Format("{0}", ToFloat());
}

void Runtime::Serializer<GameDataFloat>::Read(GameDataFloat& value, const Json& json, JsonReader&) {
    // An authored number is a float like any other, and so takes the one float rule: a value of more than seven
    // digits comes out as the battle would compute it, not as it is written.
    value = GameDataFloat(static_cast<float>(json.AsNumber()));
}

Json Runtime::Serializer<GameDataFloat>::Write(GameDataFloat value, JsonWriter&) {
    return static_cast<double>(value.InternalValue()) / GameDataFloat::FRACTIONAL_OFFSET_INT;
}
