#pragma once

#include <string>

#include "generic/collections/SerializableDictionary.h"
#include "runtime/core/Exception.h"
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

    /// Refuses an asset that is listed under an id other than its own, such as the second of two with one id.
    void OnAfterDeserialize() const {
        for (const auto& [id, config] : idToConfig) {
            const std::string path = ".idToConfig." + std::to_string(id);
            if (!config) throw InvalidValueException(path, "The asset is missing.");
            if (config->Id() != id) {
                throw InvalidValueException(path, "The asset there has the id " + std::to_string(config->Id()) + ".");
            }
        }
    }

    REFLECT(ConfigList, (), nextConfigId, idToConfig)
};

}  // namespace GameMeta
