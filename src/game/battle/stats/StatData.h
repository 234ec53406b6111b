#pragma once

#include "game/battle/stats/LimitedStat.h"
#include "runtime/reflection/Reflect.h"
#include "runtime/reflection/Serializer.h"

namespace GameLogic {

/// Tells a reader of content that a number is an angle, in radians.
enum class DataType { Default, Angle };
REFLECT_ENUM(DataType, Default, Angle)

/// An authored change of a stat: both parts are added, so a multiplier of 0 leaves the stat's own as it is.
/// In content, a bare number stands for `{ "value": number }`.
struct StatData {
    float value = 0;
    float multiplier = 0;
    DataType dataType = DataType::Default;

    operator ModifiableValue() const { return {value, multiplier}; }

    REFLECT(StatData, (), dataType, value, multiplier)
};

/// An authored base stat, whose multiplier is 1 unless it says otherwise. It has the same short form.
struct StatCutData {
    float value = 0;
    /// What is added to 1.
    float multiplierPlusOne = 0;
    DataType dataType = DataType::Default;

    operator ModifiableValue() const { return {value, multiplierPlusOne + 1}; }

    REFLECT(StatCutData, (), dataType, value, multiplierPlusOne)
};

}  // namespace GameLogic

template <class T>
    requires std::same_as<T, GameLogic::StatData> || std::same_as<T, GameLogic::StatCutData>
struct Runtime::Serializer<T> {
    static void Read(T& data, const Json& json, JsonReader& reader) {
        if (json.IsObject()) return reader.ReadRecord({&data, &TypeOf<T>()}, json);
        data = {};
        ReadValue(data.value, json, reader);
    }
};
