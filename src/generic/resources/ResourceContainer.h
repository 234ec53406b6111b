#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "generic/resources/IdMap.h"
#include "runtime/core/SharedArray.h"
#include "runtime/core/Static.h"
#include "runtime/reflection/Reflect.h"

namespace Generic::ResourceManagement {

/// A table of values with stable ids, which are unique across all such tables.
/// Its static functions serve the tables of the registered `ResourceManagerConfig`.
class ResourceContainer {
public:
    /// Parallel to the resources.
    std::vector<int> ids;

    virtual ~ResourceContainer() = default;

    /// Makes it the table that indexes of its value type read.
    virtual void Initialize() const = 0;

    /// Builds the one map from ids to indexes and initializes every table. Throws at a repeated id.
    static void InitializeVariables();
    /// The same, unless there is a map already.
    static void LazyInitializeVariables();

    /// The position of an id in its own table. Throws when there is no map yet.
    [[nodiscard]] static int GetIndexById(int id);

    REFLECT(ResourceContainer, (), ids)
};

template <class T>
class ResourceContainerOf final : public ResourceContainer {
public:
    /// A polymorphic value is held by pointer.
    using Resources = SharedArray<std::conditional_t<std::is_polymorphic_v<T>, std::shared_ptr<T>, T>>;

    Resources resources = Resources::Empty();

    void Initialize() const override { InitializedResources() = resources; }

    [[nodiscard]] static Resources& InitializedResources() { return Static<Resources, ResourceContainerOf>(); }

    REFLECT(ResourceContainerOf, (ResourceContainer), resources)
};

template <class T>
struct FieldIndex : TableIndex {
    /// The value itself, which may be changed in place. Throws for an index outside the table.
    [[nodiscard]] auto& GetContent() const { return ResourceContainerOf<T>::InitializedResources()[index]; }
};

/// Names a value of a resource table by its id. Once it has found its index it keeps it for good.
template <class T>
class FieldReference {
public:
    int id = 0;

    [[nodiscard]] FieldIndex<T> GetFieldIndex() const {
        if (_cacheIndex.IsInvalid()) _cacheIndex.index = ResourceContainer::GetIndexById(id);
        return _cacheIndex;
    }

private:
    mutable FieldIndex<T> _cacheIndex;

    REFLECT(FieldReference, (), id)
};

}  // namespace Generic::ResourceManagement
