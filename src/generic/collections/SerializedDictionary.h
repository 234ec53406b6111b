#pragma once

#include <algorithm>
#include <vector>

#include "runtime/core/OrderedMap.h"
#include "runtime/reflection/Reflect.h"

namespace Generic {

/// A map that is stored as two parallel lists. Loading replaces its entries; of two equal keys the later wins, and the
/// surplus of the longer list is ignored.
template <class TKey, class TValue>
class SerializedDictionary : public OrderedMap<TKey, TValue> {
public:
    void OnBeforeSerialize() {
        _keyData.clear();
        _valueData.clear();
        for (const auto& [key, value] : *this) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->Clear();
        for (size_t i = 0; i < std::min(_keyData.size(), _valueData.size()); ++i) this->Set(_keyData[i], _valueData[i]);
    }

private:
    // Only storage: stale between one load or save and the next.
    std::vector<TKey> _keyData;
    std::vector<TValue> _valueData;

    REFLECT(SerializedDictionary, (), _keyData, _valueData)
};

}  // namespace Generic
