#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"

namespace Corvantis {

class WorldSystem;

/// Makes a world's component stores, and keeps them for as long as the world lives.
class ArchetypesState final : public WorldStatePart {
public:
    /// Makes a store and registers it as the one of `T`, in the place of any earlier one.
    template <class T>
    Archetype<T>& RegisterArchetype(int elementsCount, typename Archetype<T>::ResetAction resetAction = {},
                                    typename Archetype<T>::DestroyEvents destroyEvents = {}) {
        return Register(
            std::make_shared<Archetype<T>>(elementsCount, std::move(resetAction), std::move(destroyEvents)));
    }

    /// The same, with room for every entity.
    template <class T>
    Archetype<T>& RegisterArchetype(typename Archetype<T>::ResetAction resetAction = {},
                                    typename Archetype<T>::DestroyEvents destroyEvents = {}) {
        return Register(std::make_shared<Archetype<T>>(std::move(resetAction), std::move(destroyEvents)));
    }

    /// Takes its stores out of the service locator, where they would otherwise outlast the world.
    void UnRegisterArchetypes() const {
        for (const auto& [archetype, unRegister] : _archetypes) unRegister(*archetype);
    }

private:
    struct Entry {
        std::shared_ptr<BaseArchetype> archetype;
        void (*unRegister)(BaseArchetype&);
    };

    template <class T>
    Archetype<T>& Register(std::shared_ptr<Archetype<T>> archetype) {
        _archetypes.push_back({archetype, [](BaseArchetype& listed) {
                                   ServiceLocator<Archetype<T>>::UnRegister(static_cast<Archetype<T>*>(&listed));
                               }});
        return *ServiceLocator<Archetype<T>>::Register(std::move(archetype));
    }

    std::vector<Entry> _archetypes;
};

/// Reaches an entity's components without holding their stores; see `Archetype` for what each call does.
/// The four accessors throw when no store of the type is registered.
namespace ArchetypesStateExt {

/// Registers a store in the current world.
template <class T>
Archetype<T>& RegisterArchetype(int elementsCount, typename Archetype<T>::ResetAction resetAction = {},
                                typename Archetype<T>::DestroyEvents destroyEvents = {}) {
    return ServiceLocator<ArchetypesState>::Require().RegisterArchetype<T>(elementsCount, std::move(resetAction),
                                                                           std::move(destroyEvents));
}

template <class T>
Archetype<T>& RegisterArchetype(typename Archetype<T>::ResetAction resetAction = {},
                                typename Archetype<T>::DestroyEvents destroyEvents = {}) {
    return ServiceLocator<ArchetypesState>::Require().RegisterArchetype<T>(std::move(resetAction),
                                                                           std::move(destroyEvents));
}

/// Null when none is registered.
template <class T>
[[nodiscard]] Archetype<T>* GetArchetype() {
    return Archetype<T>::Instance();
}

/// The same: the argument only says whose store is asked for, since every world has one store per type.
template <class T>
[[nodiscard]] Archetype<T>* GetArchetype(Entity) {
    return GetArchetype<T>();
}

template <class T>
[[nodiscard]] Archetype<T>* GetArchetype(const WorldSystem&) {
    return GetArchetype<T>();
}

template <class T>
[[nodiscard]] Archetype<T>* GetArchetype(const WorldStatePart&) {
    return GetArchetype<T>();
}

template <class T>
[[nodiscard]] bool Has(Entity entity) {
    return ServiceLocator<Archetype<T>>::Require().HasElement(entity);
}

/// Never adds.
template <class T>
[[nodiscard]] const T& Read(Entity entity) {
    return ServiceLocator<Archetype<T>>::Require().ReadElement(entity);
}

/// Adds the component when it is missing.
template <class T>
T& Get(Entity entity) {
    return ServiceLocator<Archetype<T>>::Require().GetElement(entity);
}

template <class T>
void Remove(Entity entity) {
    ServiceLocator<Archetype<T>>::Require().RemoveSwapBackElement(entity);
}

}  // namespace ArchetypesStateExt
}  // namespace Corvantis
