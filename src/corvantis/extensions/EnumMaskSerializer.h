#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "runtime/reflection/Serializer.h"

/// Lets content write a mask as a name or a list of names. Include this wherever the field table of a type with such a
/// mask is made.
template <ReflectedEnum T>
struct Runtime::Serializer<Corvantis::EnumMask<T>> {
    static void Read(Corvantis::EnumMask<T>& mask, const Json& json, JsonReader& reader) {
        if (json.IsObject()) return reader.ReadRecord({&mask, &TypeOf<Corvantis::EnumMask<T>>()}, json);

        mask = {};
        const auto add = [&](const Json& name) {
            T value{};
            ReadValue(value, name, reader);
            mask.Add(value);
        };
        if (!json.IsArray()) return add(json);
        for (const Json& name : json.AsArray()) add(name);
    }
};
