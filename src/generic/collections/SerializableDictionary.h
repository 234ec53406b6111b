#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "generic/collections/KeyValue.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/Serializer.h"

namespace Tessaply {

/// A map, keyed by texts, integers or enums, that can be a field of a data asset:
///
///     "appReviewLinks": { "GooglePlay": "…" }
///     "idToConfig": [ { "key": 1, "value": "…" } ]
///
/// Loading only adds the keys that it lacks, so of two equal keys the first wins.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    using OrderedMap<TKey, TValue>::OrderedMap;
};

/// Its values are stored with their concrete types.
template <class TKey, class TValue>
using SerializableReferenceDictionary = SerializableDictionary<TKey, std::shared_ptr<TValue>>;

}  // namespace Tessaply

template <class TKey, class TValue>
struct Runtime::Serializer<Tessaply::SerializableDictionary<TKey, TValue>> {
    using Dictionary = Tessaply::SerializableDictionary<TKey, TValue>;
    using Records = std::vector<Tessaply::KeyValue<TKey, TValue>>;

    static void Read(Dictionary& dictionary, const Json& json, JsonReader& reader) {
        for (auto& [key, value] : ReadRecords(json, reader)) dictionary.TryAdd(std::move(key), std::move(value));
    }

    static Json Write(const Dictionary& dictionary, JsonWriter& writer) {
        Json::Object members;
        for (const auto& [key, value] : dictionary)
            members.emplace_back(Text::ToString(key), WriteValue(value, writer));
        return members;
    }

    static void Copy(Dictionary& target, const Dictionary& source, CopyContext& context) {
        target.Clear();
        for (const auto& [key, value] : source) CopyValue(target.GetOrAdd(key), value, context);
    }

private:
    static Records ReadRecords(const Json& json, JsonReader& reader) {
        Records records;
        if (!json.IsObject()) {
            ReadValue(records, json, reader);
            return records;
        }
        for (const auto& [name, value] : json.AsObject()) {
            const JsonReader::Step step(reader, name);
            auto& record = records.emplace_back();
            ReadValue(record.key, std::integral<TKey> ? Json::Parse(name) : Json(name), reader);
            ReadValue(record.value, value, reader);
        }
        return records;
    }
};
