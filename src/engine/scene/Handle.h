#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "runtime/core/Exception.h"
#include "runtime/reflection/Serializer.h"

namespace Engine {

/// A weak reference to a scene, a scene object, a component, or an interface that a component implements.
/// Once the object is destroyed it tests false and converts to a null pointer, and `->` and `*` throw.
///
/// As a stored field it names a node of the same template ("#Title"), which every copy redirects to its own node, or
/// another template ("ui/Card"), which can then be given to `Instantiate`. `T` may be incomplete where it is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _id(IdOf(object)) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Handle(Derived& object) : Handle(&object) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : _object(other.Get()), _id(other._id) {}

    /// Null when it is empty or its object is destroyed.
    [[nodiscard]] T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return Require(Get(), "scene object or component"); }

    /// Empty unless the object is a `Derived`.
    template <class Derived>
    [[nodiscard]] Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// Zero for an empty handle. It outlasts the object, as does equality between handles, so they make sound map keys.
    [[nodiscard]] uint64_t InstanceId() const { return _id.generation; }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return InstanceId() == other.InstanceId();
    }

private:
    template <class>
    friend class Handle;

    static Internal::ObjectId IdOf(const T* object) {
        if (!object) return {};
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<const Object*>(object)->_id;
        } else {
            return dynamic_cast<const Object&>(*object)._id;
        }
    }

    T* _object = nullptr;
    Internal::ObjectId _id;
};

/// The kind of object that a stored handle wants.
struct ObjectFilter {
    const std::type_info& type;
    bool (*accepts)(Object& candidate);
};

/// A `JsonReader` that can read handles.
class IObjectResolver {
public:
    /// The object that a reference names; fails the read when there is none.
    [[nodiscard]] virtual Object& ResolveObject(const std::string& reference, const ObjectFilter& filter) = 0;

protected:
    ~IObjectResolver() = default;
};

namespace Internal {

[[nodiscard]] Object* ReadObjectReference(const Json& json, JsonReader& reader, const ObjectFilter& filter);
/// The copy of the object with that id if the context is copying it, or else null.
[[nodiscard]] Object* FindCopy(uint64_t instanceId, CopyContext& context);

}  // namespace Internal
}  // namespace Engine

template <class T>
struct Runtime::Serializer<Engine::Handle<T>> {
    static void Read(Engine::Handle<T>& handle, const Json& json, JsonReader& reader) {
        const auto accepts = [](Engine::Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        handle = dynamic_cast<T*>(Engine::Internal::ReadObjectReference(json, reader, {typeid(T), accepts}));
    }

    static void Copy(Engine::Handle<T>& target, const Engine::Handle<T>& source, CopyContext& context) {
        target = source;
        if (auto* copy = Engine::Internal::FindCopy(source.InstanceId(), context)) target = dynamic_cast<T*>(copy);
    }
};

template <class T>
struct std::hash<Engine::Handle<T>> {
    size_t operator()(const Engine::Handle<T>& handle) const { return handle.InstanceId(); }
};
