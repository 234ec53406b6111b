#pragma once

#include "runtime/core/OrderedMap.h"
#include "runtime/reflection/Serializer.h"

namespace Corvantis {

/// Stores a map whose keys are records as an object whose member names are the keys' whole JSON texts.
/// Attach it in the owner's `Describe`: `type.Convert<DictionaryConverter<Id, int>>("counts", &Owner::counts);`
template <class TKey, class TValue>
struct DictionaryConverter {
    /// Replaces the map. Null reads as an empty one; a key that comes twice fails.
    template <class Hash, class Equal>
    static void Read(OrderedMap<TKey, TValue, Hash, Equal>& map, const Json& json, JsonReader& reader) {
        map.Clear();
        if (json.IsNull()) return;
        for (const auto& [name, member] : json.AsObject()) {
            const JsonReader::Step step(reader, name);
            TKey key{};
            ReadValue(key, Json::Parse(name), reader);
            if (map.Contains(key)) reader.Fail("The key is given twice.");
            ReadValue(map.GetOrAdd(key), member, reader);
        }
    }

    template <class Hash, class Equal>
    static Json Write(const OrderedMap<TKey, TValue, Hash, Equal>& map, JsonWriter& writer) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            members.emplace_back(WriteValue(key, writer).ToString(writer.Layout()), WriteValue(value, writer));
        }
        return members;
    }
};

}  // namespace Corvantis
