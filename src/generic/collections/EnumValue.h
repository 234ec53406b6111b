#pragma once

#include <compare>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corvantis/extensions/EnumExt.h"
#include "runtime/reflection/Reflect.h"
#include "runtime/reflection/Serializer.h"

namespace Tessaply {

/// The value type where only the members matter.
struct EmptyStruct {
    REFLECT(EmptyStruct, ())
};

/// An entry of an `EnumList`: its member is chosen freely. Entries are ordered by their members' numbers.
template <ReflectedEnum TEnum, class TValue>
struct EnumValueEditableEnum {
    TEnum enumValue{};
    TValue value{};
    /// For the reader of a stored file; no lookup uses it.
    std::string enumValueName;

    [[nodiscard]] std::strong_ordering CompareTo(const EnumValueEditableEnum& other) const {
        return enumValue <=> other.enumValue;
    }

    operator std::pair<TEnum, TValue>() const { return {enumValue, value}; }

    REFLECT(EnumValueEditableEnum, (), enumValueName, enumValue, value)
};

/// A slot of an `EnumArray`: its member follows from its position. Slots are ordered by that position.
template <ReflectedEnum TEnum, class TValue>
struct EnumValue {
    TEnum enumValue{};
    TValue value{};
    /// For the reader of a stored file; no lookup uses it.
    std::string enumValueName;

    [[nodiscard]] std::strong_ordering CompareTo(const EnumValue& other) const {
        using Slots = Corvantis::EnumExt::EnumToIndex<TEnum>;
        return Slots::GetIndex(enumValue) <=> Slots::GetIndex(other.enumValue);
    }

    operator std::pair<TEnum, TValue>() const { return {enumValue, value}; }
    operator EnumValueEditableEnum<TEnum, TValue>() const { return {enumValue, value}; }

    REFLECT(EnumValue, (), enumValueName, enumValue, value)
};

/// A slot whose value is stored with its concrete type.
template <ReflectedEnum TEnum, class TValue>
using EnumReferenceValue = EnumValue<TEnum, std::shared_ptr<TValue>>;

namespace Internal {

/// Lets a list of such records also be written as an object, `{ "Health": value, … }`.
/// `Records` prepares the list and says where each named member goes.
template <class Records, class Record>
struct EnumRecordsConverter {
    static void Read(std::vector<Record>& records, const Json& json, JsonReader& reader) {
        if (!json.IsObject() || json.Find("$values")) return ReadValue(records, json, reader);

        Records::Prepare(records);
        for (const auto& [name, value] : json.AsObject()) {
            const JsonReader::Step step(reader, name);
            if (json.Find(name) != &value) reader.Fail("The member is given twice.");
            decltype(Record::enumValue) member{};
            ReadValue(member, Json(name), reader);
            ReadValue(Records::RecordFor(records, member).value, value, reader);
        }
    }

    static Json Write(const std::vector<Record>& records, JsonWriter& writer) { return WriteValue(records, writer); }
};

}  // namespace Internal
}  // namespace Tessaply
