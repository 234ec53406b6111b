#pragma once

#include "generic/collections/SerializableDictionary.h"
#include "runtime/reflection/Reflect.h"

namespace GameMeta {

/// The assets of one kind by their ids, which is how the rules and the saves name them. An id is never reused.
template <class T>
struct ConfigList {
    /// The id to give the next asset.
    int nextConfigId = 0;
    Tessaply::SerializableDictionary<int, const T*> idToConfig;

    /// Null for an unknown id.
    [[nodiscard]] const T* Find(int id) const {
        const auto* found = idToConfig.Find(id);
        return found ? *found : nullptr;
    }

    /// Throws for an unknown id.
    [[nodiscard]] const T& Get(int id) const { return Require(idToConfig.Get(id)); }

    REFLECT(ConfigList, (), nextConfigId, idToConfig)
};

}  // namespace GameMeta
