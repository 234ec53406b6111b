#pragma once

#include <vector>

#include "corvantis/collections/SimpleList.h"
#include "generic/conditions/BaseCondition.h"
#include "runtime/core/Convert.h"
#include "runtime/reflection/Serializer.h"

namespace Generic {

/// A value that applies when its condition holds, or always when it has none.
/// In content, one without a condition may be written as the value alone.
template <class T>
struct ConditionToValue {
    Condition condition;
    T value{};

    [[nodiscard]] bool Qualifies(const ConditionContext& context) const {
        return !condition || condition->IsTrue(context);
    }

    REFLECT(ConditionToValue, (), condition, value)
};

namespace ConditionToValueExt {

/// The values of all entries that qualify, in their order.
template <class T>
[[nodiscard]] Corvantis::SimpleList<T> GetAll(const std::vector<ConditionToValue<T>>& entries,
                                              const ConditionContext& context) {
    Corvantis::SimpleList<T> values(CountOf(entries));
    for (const ConditionToValue<T>& entry : entries) {
        if (entry.Qualifies(context)) values.Add(entry.value);
    }
    return values;
}

/// The first entry that qualifies, or null. Unlike `TryGetAny` it copies nothing.
template <class T>
[[nodiscard]] const ConditionToValue<T>* FindAny(const std::vector<ConditionToValue<T>>& entries,
                                                 const ConditionContext& context) {
    for (const ConditionToValue<T>& entry : entries) {
        if (entry.Qualifies(context)) return &entry;
    }
    return nullptr;
}

/// The value and the index of the first entry that qualifies; otherwise the default value and -1.
template <class T>
bool TryGetAny(const std::vector<ConditionToValue<T>>& entries, const ConditionContext& context, T& value, int& index) {
    const ConditionToValue<T>* entry = FindAny(entries, context);
    value = entry ? entry->value : T{};
    index = entry ? static_cast<int>(entry - entries.data()) : -1;
    return entry != nullptr;
}

template <class T>
bool TryGetAny(const std::vector<ConditionToValue<T>>& entries, const ConditionContext& context, T& value) {
    int index = 0;
    return TryGetAny(entries, context, value, index);
}

}  // namespace ConditionToValueExt
}  // namespace Generic

template <class T>
struct Runtime::Serializer<Generic::ConditionToValue<T>> {
    static void Read(Generic::ConditionToValue<T>& entry, const Json& json, JsonReader& reader) {
        const bool isWhole = json.IsObject() && (json.Find("value") || json.Find("condition"));
        if (isWhole) return reader.ReadRecord({&entry, &TypeOf<Generic::ConditionToValue<T>>()}, json);
        entry.condition = nullptr;
        ReadValue(entry.value, json, reader);
    }
};
