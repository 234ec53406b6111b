#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "generic/resources/IdMap.h"
#include "runtime/core/Exception.h"

namespace Generic::ResourceManagement {

/// A table of assets with stable ids. Its static functions read the table of the registered `ResourceManagerConfig`.
struct AssetContainer {
    std::vector<const Engine::Asset*> assets;
    /// Parallel to `assets`.
    std::vector<int> ids;

    /// Builds the map from ids to indexes and publishes the assets. Throws at a repeated id.
    static void InitializeVariables();
    /// The same, unless there is a map already.
    static void LazyInitializeVariables();

    /// Builds the map if need be.
    [[nodiscard]] static int GetIndexById(int id);

    /// Null for an unknown id. Throws when there is no map yet, or when the asset is no `T`.
    template <class T = Engine::Asset>
    [[nodiscard]] static const T* IdToAsset(int id) {
        const int index = IndexInMap(id);
        return index == NO_INDEX ? nullptr : IndexToAsset<T>(index);
    }

    /// Throws for an index outside the table, or when the asset is no `T`.
    template <class T>
    [[nodiscard]] static const T* IndexToAsset(int index) {
        const Engine::Asset* asset = At(InitializedAssets(), index);
        const T* typed = dynamic_cast<const T*>(asset);
        if (asset && !typed) throw InvalidCastException();
        return typed;
    }

private:
    [[nodiscard]] static int IndexInMap(int id);
    [[nodiscard]] static const std::vector<const Engine::Asset*>& InitializedAssets();

    REFLECT(AssetContainer, (), assets, ids)
};

template <class T>
struct AssetIndex : TableIndex {
    [[nodiscard]] const T* GetAsset() const { return AssetContainer::IndexToAsset<T>(index); }
};

/// Names an asset of the table by its id. Once it has found its index it keeps it for good.
template <class T>
class AssetReference {
public:
    int id = 0;

    [[nodiscard]] AssetIndex<T> GetAssetIndex() const {
        if (_cacheIndex.IsInvalid()) _cacheIndex.index = AssetContainer::GetIndexById(id);
        return _cacheIndex;
    }

    /// Throws for an unknown id.
    [[nodiscard]] const T* GetAsset() const { return GetAssetIndex().GetAsset(); }

private:
    mutable AssetIndex<T> _cacheIndex;

    REFLECT(AssetReference, (), id)
};

}  // namespace Generic::ResourceManagement
