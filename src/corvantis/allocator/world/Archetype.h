#pragma once

#include <optional>

#include "corvantis/allocator/collections/SparseSet.h"
#include "corvantis/allocator/memory/ServiceLocator.h"
#include "corvantis/allocator/world/EntityStatePart.h"
#include "corvantis/collections/SimpleList.h"

namespace Corvantis::NewWorld {

using MemoryAllocator::Ptr;

/// Marks a value whose archetype is found by its type.
struct IComponent : IIndexedType {};

/// The value of a component that carries no data.
struct EmptyValue {};

template <class TValue = void>
struct ArchetypeElement {
    Entity entity;
    TValue value;
};

template <>
struct ArchetypeElement<void> {
    Entity entity;
};

template <class T = void>
class Archetype;

/// Marks a value that sees an archetype's elements before they go; see `IElementDestroyHandlerOf`.
struct IElementDestroyHandler : IIndexedType {};

/// A handler for elements of `T`. It has these two; the archetype and the records are still intact when they run:
///
///     void EntityDestroyed(Allocator&, Archetype<T>&, ArchetypeElement<T>& element);
///     void EntityArrayDestroyed(Allocator&, Archetype<T>&, ArchetypeElement<T>* elements, int32_t count);
template <class T>
struct IElementDestroyHandlerOf : IElementDestroyHandler {
    using Component = T;
};

struct IElementDestroyHandlerProxy : TypeIndexer::Proxy<1> {
    void EntityDestroyed(void* executor, Allocator& allocator, Archetype<>& archetype, void* element) const {
        Call<Allocator&, Archetype<>&, void*>(0, executor, allocator, archetype, element);
    }
    void EntityArrayDestroyed(void* executor, Allocator& allocator, Archetype<>& archetype, void* elements,
                              int32_t count) const {
        Call<Allocator&, Archetype<>&, void*, int32_t>(1, executor, allocator, archetype, elements, count);
    }

    template <class TSource, class T = typename TSource::Component>
    static std::array<CompiledMethod, 2> Compile() {
        const auto one = [](void* executor, Allocator& allocator, Archetype<>& archetype, void* element) {
            static_cast<TSource*>(executor)->EntityDestroyed(allocator, static_cast<Archetype<T>&>(archetype),
                                                             *static_cast<ArchetypeElement<T>*>(element));
        };
        const auto all = [](void* executor, Allocator& allocator, Archetype<>& archetype, void* elements,
                            int32_t count) {
            static_cast<TSource*>(executor)->EntityArrayDestroyed(allocator, static_cast<Archetype<T>&>(archetype),
                                                                  static_cast<ArchetypeElement<T>*>(elements), count);
        };
        return {CompiledMethod::Create(+one), CompiledMethod::Create(+all)};
    }
};

/// One element per entity, matched by id alone, which goes when its entity is destroyed. By itself it is a set of
/// entities; `Archetype<T>` gives each a value. Use only the one in the allocator, never a copy.
template <>
class Archetype<void> : public IEntityDestroySubscriber {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    /// Makes one in the allocator, subscribed to the destruction of entities. It grows by `elementsCount` at a time.
    /// The entity capacity defaults to the entity table's.
    template <class T = void>
    static Ptr<Archetype<T>> CreateArchetype(Allocator& allocator, int32_t elementsCount,
                                             std::optional<int32_t> entitiesCapacity = {}) {
        static_assert(MemoryAllocator::Resident<ArchetypeElement<T>>);
        const auto ptr = Ptr<Archetype<T>>::Create(allocator, {});
        ptr.GetValue(allocator).SetUp(allocator, ptr, sizeof(ArchetypeElement<T>), elementsCount, entitiesCapacity);
        return ptr;
    }

    /// Also registers it as a service under `context`, unless another is there already.
    template <class T = void>
    static Ptr<Archetype<T>> RegisterArchetype(Allocator& allocator, MemoryAllocator::ServiceContext context,
                                               int32_t elementsCount, std::optional<int32_t> entitiesCapacity = {}) {
        const auto ptr = CreateArchetype<T>(allocator, elementsCount, entitiesCapacity);
        allocator.Services().RegisterPtr(context, ptr);
        return ptr;
    }

    /// Registers it where `ArchetypeExt` and `EntityExt` look for the archetype of `T`.
    template <class T>
    static Archetype<T>& RegisterArchetype(Allocator& allocator, int32_t elementsCount,
                                           std::optional<int32_t> entitiesCapacity = {}) {
        return RegisterArchetype<T>(allocator, ContextOf<T>(), elementsCount, entitiesCapacity).GetValue(allocator);
    }

    template <class T>
    [[nodiscard]] static MemoryAllocator::ServiceContext ContextOf() {
        return MemoryAllocator::ServiceContext::Create<T, Archetype>();
    }

    [[nodiscard]] int32_t Count() const { return _elements.Count(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _elements.GetAllocator(); }
    /// The addresses of the element records.
    [[nodiscard]] MemoryAllocator::ListPtrEnumerator GetPtrEnumerator() const { return _elements.GetPtrEnumerator(); }

    [[nodiscard]] bool HasElement(const Allocator& allocator, Entity entity) const {
        return _elements.Has(allocator, entity.id);
    }
    [[nodiscard]] bool HasElement(Entity entity) const { return HasElement(entity.GetAllocator(), entity); }

    /// Adds an element with a zero value. False when there was one.
    bool SetElement(Allocator& allocator, Entity entity);
    bool SetElement(Entity entity) { return SetElement(GetAllocator(), entity); }

    /// Tells no handler.
    void RemoveSwapBackElement(Allocator& allocator, Entity entity) { _elements.RemoveSwapBack(allocator, entity.id); }
    void RemoveSwapBackElement(Entity entity) { RemoveSwapBackElement(GetAllocator(), entity); }

    /// Both tell the handler once, of all the elements. The fast one leaves their bytes.
    void Clear(Allocator& allocator);
    void ClearFast(Allocator& allocator);
    void Clear() { Clear(GetAllocator()); }
    void ClearFast() { ClearFast(GetAllocator()); }

    /// Tells the handler, then removes the element.
    void EntityDestroyed(Allocator& allocator, Entity entity);

    /// Replaces any earlier one.
    template <class THandler>
    void SetDestroyHandler(Allocator& allocator) {
        _destroyHandlerProxy = ProxyPtr<IElementDestroyHandlerProxy>::Create<THandler>(allocator);
    }
    template <class THandler>
    void SetDestroyHandler() {
        SetDestroyHandler<THandler>(GetAllocator());
    }

    /// Frees the elements. It stays registered and subscribed, and has nothing from then on.
    void Dispose();

protected:
    [[nodiscard]] const MemoryAllocator::SparseSet<>& Elements() const { return _elements; }

private:
    void SetUp(Allocator& allocator, const Ptr<>& self, int32_t recordSize, int32_t elementsCount,
               std::optional<int32_t> entitiesCapacity);
    void AnnounceClearing(Allocator& allocator);

    MemoryAllocator::SparseSet<> _elements;
    ProxyPtr<IElementDestroyHandlerProxy> _destroyHandlerProxy;
};

static_assert(sizeof(Archetype<>) == 216);

/// The components of one type. A reference to a value ends when an element is added or removed.
template <class T>
class Archetype : public Archetype<> {
public:
    /// Adds the element when it is missing.
    T& GetElement(Allocator& allocator, Entity entity, bool& isCreated) {
        isCreated = SetElement(allocator, entity);
        return RecordOf(allocator, entity).value;
    }
    T& GetElement(Allocator& allocator, Entity entity) {
        SetElement(allocator, entity);
        return RecordOf(allocator, entity).value;
    }
    T& GetElement(Entity entity, bool& isCreated) { return GetElement(GetAllocator(), entity, isCreated); }
    T& GetElement(Entity entity) { return GetElement(GetAllocator(), entity); }

    /// Null when it is missing.
    [[nodiscard]] T* FindElement(const Allocator& allocator, Entity entity) const {
        return HasElement(allocator, entity) ? &RecordOf(allocator, entity).value : nullptr;
    }

    /// All zero when it is missing, as a new element is.
    [[nodiscard]] const T& ReadElement(const Allocator& allocator, Entity entity) const {
        static const T DEFAULT = std::bit_cast<T>(std::array<std::byte, sizeof(T)>{});
        const T* value = FindElement(allocator, entity);
        return value ? *value : DEFAULT;
    }
    [[nodiscard]] const T& ReadElement(Entity entity) const { return ReadElement(entity.GetAllocator(), entity); }

    /// The values of those entities that have one.
    [[nodiscard]] SimpleList<T> ReadElements(const auto& entities) const {
        SimpleList<T> values;
        for (const Entity entity : entities) {
            if (const T* value = FindElement(GetAllocator(), entity)) values.Add(*value);
        }
        return values;
    }

    [[nodiscard]] std::span<ArchetypeElement<T>> GetRawElements(const Allocator& allocator) const {
        return {Elements().template GetValuePtr<ArchetypeElement<T>>(allocator), static_cast<size_t>(Count())};
    }
    [[nodiscard]] std::span<ArchetypeElement<T>> GetRawElements() const { return GetRawElements(GetAllocator()); }

    /// The values, in packed order.
    [[nodiscard]] MemoryAllocator::ListEnumerator<T> GetEnumerator() const {
        auto places = Elements().template GetPlaces<T>(GetAllocator());
        if (places.count > 0) places.start = reinterpret_cast<std::byte*>(&GetRawElements().front().value);
        return MemoryAllocator::ListEnumerator<T>(places);
    }

private:
    [[nodiscard]] ArchetypeElement<T>& RecordOf(const Allocator& allocator, Entity entity) const {
        return Elements().template Get<ArchetypeElement<T>>(allocator, entity.id);
    }
};

/// For a component type that has no archetype, the first throws `KeyNotFoundException` and the second gives null.
namespace ArchetypeExt {

template <std::derived_from<IComponent> T>
[[nodiscard]] Archetype<T>& GetArchetype(const Allocator& allocator) {
    return allocator.Services().GetService<Archetype<T>>(Archetype<>::ContextOf<T>());
}

template <std::derived_from<IComponent> T>
[[nodiscard]] Archetype<T>* GetArchetypePtr(const Allocator& allocator) {
    return allocator.Services().TryGetService<Archetype<T>>(Archetype<>::ContextOf<T>());
}

}  // namespace ArchetypeExt

namespace EntityExt {

template <class T>
[[nodiscard]] Archetype<T>& GetArchetype(Entity entity) {
    return ArchetypeExt::GetArchetype<T>(entity.GetAllocator());
}

template <class T>
[[nodiscard]] bool Has(Entity entity, const Allocator& allocator) {
    return ArchetypeExt::GetArchetype<T>(allocator).HasElement(allocator, entity);
}
template <class T>
[[nodiscard]] bool Has(Entity entity) {
    return Has<T>(entity, entity.GetAllocator());
}

template <class T>
[[nodiscard]] const T& Read(Entity entity, const Allocator& allocator) {
    return ArchetypeExt::GetArchetype<T>(allocator).ReadElement(allocator, entity);
}
template <class T>
[[nodiscard]] const T& Read(Entity entity) {
    return Read<T>(entity, entity.GetAllocator());
}

template <class T>
T& Get(Entity entity, Allocator& allocator) {
    return ArchetypeExt::GetArchetype<T>(allocator).GetElement(allocator, entity);
}
template <class T>
T& Get(Entity entity) {
    return Get<T>(entity, entity.GetAllocator());
}
template <class T>
T& Get(Entity entity, Allocator& allocator, bool& isCreated) {
    return ArchetypeExt::GetArchetype<T>(allocator).GetElement(allocator, entity, isCreated);
}
template <class T>
T& Get(Entity entity, bool& isCreated) {
    return Get<T>(entity, entity.GetAllocator(), isCreated);
}

template <class T>
void Remove(Entity entity, Allocator& allocator) {
    ArchetypeExt::GetArchetype<T>(allocator).RemoveSwapBackElement(allocator, entity);
}
template <class T>
void Remove(Entity entity) {
    Remove<T>(entity, entity.GetAllocator());
}

}  // namespace EntityExt
}  // namespace Corvantis::NewWorld
