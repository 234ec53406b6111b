#pragma once

#include <utility>

#include "corvantis/collections/SimpleList.h"
#include "corvantis/collections/SparseSet.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/BaseArchetype.h"

namespace Corvantis {

/// The component of a store that only marks entities.
struct EmptyValue {
    bool operator==(const EmptyValue&) const = default;
};

template <class T>
struct ArchetypeElement {
    /// The handle with which the element was added. Only the store writes it.
    Entity entity;
    T value{};
};

/// The components of one type, at most one for each entity; `Archetype<>` is a plain set of entities.
/// An element leaves by itself when its entity is destroyed.
///
/// - Lookups use the id alone, so a stale handle reaches the component of the id's new owner.
/// - References survive additions. A removal moves the last element into the hole: fetch again after one.
template <class T = EmptyValue>
class Archetype final : public BaseArchetype {
public:
    using Element = ArchetypeElement<T>;
    using ElementArray = DenseValues<Element>;
    using ResetAction = ActionOf<Element&>;
    using EntityDestroyAction = ActionOf<Element&>;
    using EntityArrayDestroyAction = ActionOf<const ElementArray&, int>;

    /// Lets the owner release what components refer to. Either handler may be left out.
    struct DestroyEvents {
        /// Sees an element just before its entity's destruction or `Clear` takes it.
        EntityDestroyAction OnEntityDestroyEvent;
        /// Sees the elements and their count just before `ClearFast` drops them.
        EntityArrayDestroyAction OnEntityArrayDestroyEvent;
    };

    /// With room for every entity.
    explicit Archetype(ResetAction resetAction = {}, DestroyEvents destroyEvents = {})
        : Archetype(EntitiesCapacity(), std::move(resetAction), std::move(destroyEvents)) {}

    /// With room for `elementsCount`, which is also the step of its growth.
    explicit Archetype(int elementsCount, ResetAction resetAction = {}, DestroyEvents destroyEvents = {})
        : _elements(elementsCount, EntitiesCapacity(), std::move(resetAction)),
          _destroyEvents(std::move(destroyEvents)) {}

    /// The store registered last for `T`, or null. It stays registered when its world ends.
    [[nodiscard]] static Archetype* Instance() { return ServiceLocator<Archetype>::Instance(); }

    [[nodiscard]] int Count() const { return _elements.Count(); }
    /// A live view, to index or walk; its elements are changed in place.
    [[nodiscard]] const ElementArray& Elements() { return _elements.GetValueArray(); }

    [[nodiscard]] bool HasElement(Entity entity) const { return _elements.Has(entity.id); }

    /// A shared default value when the entity has none. Never adds.
    [[nodiscard]] const T& ReadElement(Entity entity) const {
        return _elements.FindByOwnId(entity.id, OwnId, &ABSENT)->value;
    }

    /// Starts loading the entity's element, or the part of it that `part` picks from the element (its entity, then the
    /// component), for a walk in the order of another store. Changes nothing.
    template <class Part = std::identity>
    void Prefetch(Entity entity, Part part = {}) const {
        _elements.Prefetch(entity.id, part);
    }

    /// For an entity known to have the component.
    [[nodiscard]] const T& ReadElementNoCheck(Entity entity) const { return _elements.Get(entity.id).value; }

    /// Copies of the components of those entities that have one, in their order.
    [[nodiscard]] SimpleList<T> ReadElements(const SimpleList<Entity>& entities) const {
        SimpleList<T> values(entities.Count());
        for (const Entity entity : entities) {
            if (const Element* element = Find(entity)) values.Add(element->value);
        }
        return values;
    }

    /// Adds a default component when the entity has none.
    T& GetElement(Entity entity) {
        Element* element = Find(entity);
        return element ? element->value : AddElement(entity);
    }

    /// Calls no destroy handler.
    void RemoveSwapBackElement(Entity entity) { _elements.RemoveSwapBack(entity.id); }

    /// Shows each element to the destroy handler, then resets them all.
    void Clear() {
        if (_destroyEvents.OnEntityDestroyEvent) {
            for (Element& element : _elements) _destroyEvents.OnEntityDestroyEvent(element);
        }
        for (Element& element : _elements) element = {};
        _elements.ClearFast();
    }

    /// Shows the whole array to its destroy handler. The elements stay in their slots, with all that they hold.
    void ClearFast() {
        _destroyEvents.OnEntityArrayDestroyEvent.TryInvoke(Elements(), Count());
        _elements.ClearFast();
    }

    [[nodiscard]] auto GetEnumerator() const { return _elements.GetEnumerator(); }
    [[nodiscard]] auto begin() const { return _elements.begin(); }
    [[nodiscard]] auto end() const { return _elements.end(); }

private:
    /// What `ReadElement` shows for an entity without the component.
    static inline const Element ABSENT{};

    /// An element's own entity confirms its slot: one load fewer than asking the set.
    static int OwnId(const Element& element) { return element.entity.id; }
    [[nodiscard, gnu::always_inline]] const Element* Find(Entity entity) const {
        return _elements.FindByOwnId(entity.id, OwnId);
    }
    [[nodiscard, gnu::always_inline]] Element* Find(Entity entity) { return _elements.FindByOwnId(entity.id, OwnId); }

    [[gnu::noinline]] T& AddElement(Entity entity) {
        Element& element = _elements.EnsureGet(entity.id);
        element = {.entity = entity};
        return element.value;
    }

    void OnEntityDestroy(Entity entity) override {
        Element* element = Find(entity);
        if (!element) return;
        _destroyEvents.OnEntityDestroyEvent.TryInvoke(*element);
        RemoveSwapBackElement(entity);
    }

    SparseSet<Element> _elements;
    DestroyEvents _destroyEvents;
};

}  // namespace Corvantis
