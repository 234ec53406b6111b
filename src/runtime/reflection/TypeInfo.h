#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/reflection/Json.h"

inline namespace Runtime {

class CopyContext;
class JsonReader;
class JsonWriter;
struct TypeInfo;

/// Types refer to each other through these, so that a type can contain a list of itself.
using TypeGetter = const TypeInfo& (*)();

/// An object of a type that is known only at run time. It owns nothing.
struct ObjectRef {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// Its `T` part; null when it is no `T`.
    template <class T>
    [[nodiscard]] T* As() const {
        return static_cast<T*>(As(typeid(T)));
    }
    [[nodiscard]] void* As(const std::type_info& base) const;
};

/// A stored member of a record: a field from its `REFLECT` list, or a property. `owner` is the declaring type's part.
struct FieldInfo {
    std::string name;
    /// Its name in JSON.
    std::string key;
    TypeGetter type = nullptr;
    bool isProperty = false;

    /// Empty for a computed property.
    std::function<void*(void* owner)> address;
    /// Set only where the field's type is not enough: for a computed property or a field with a converter.
    std::function<void(void* owner, const Json&, JsonReader&)> read;
    std::function<Json(const void* owner, JsonWriter&)> write;
    /// Set for a member that JSON leaves out while it is unset.
    std::function<bool(const void* owner)> isUnset;

    std::vector<std::any> attributes;

    /// Private fields are the ones named with a leading underscore.
    [[nodiscard]] bool IsPublic() const { return !name.starts_with('_'); }
};

/// A method without parameters.
struct MethodInfo {
    std::string name;
    bool isPublic = true;
    /// Whether it is the getter of a property.
    bool isAccessor = false;
    std::function<std::any(void* owner)> invoke;
};

/// What is known of a type at run time. There is one per type, so addresses identify types.
struct TypeInfo {
    struct Base {
        const TypeInfo* type;
        void* (*cast)(void* derived);
    };

    /// A member together with the part of an object that holds it.
    struct BoundField {
        const FieldInfo* info;
        void* owner;

        [[nodiscard]] ObjectRef Value() const;
    };

    const std::type_info* id = nullptr;
    /// Without namespace; a template's ends in a backtick and its number of arguments.
    std::string name;
    /// These two are given at registration; until then they are the plain name and empty.
    std::string fullName;
    std::string module;

    /// Polymorphic and named like one: `IBootTask`.
    bool isInterface = false;
    bool isAbstract = false;
    bool isGeneric = false;
    /// Not polymorphic.
    bool isValue = false;
    bool isVoid = false;
    /// Trivially copyable.
    bool isBlittable = false;
    /// A `std::vector`.
    bool isList = false;

    /// Direct bases, own members and own attributes; the functions below add the inherited ones.
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::any> attributes;

    // Each of these is null where the type cannot do it.
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    void (*read)(void* object, const Json&, JsonReader&) = nullptr;
    Json (*write)(const void* object, JsonWriter&) = nullptr;
    void (*copy)(void* target, const void* source, CopyContext&) = nullptr;
    void (*afterDeserialize)(void* object) = nullptr;
    void (*beforeSerialize)(void* object) = nullptr;
    /// For a sequence: its element at a checked index.
    ObjectRef (*element)(void* object, int index) = nullptr;
    /// For a pointer or an optional: what it holds, as its run-time type; false when it holds nothing.
    ObjectRef (*target)(void* object) = nullptr;

    /// "Full.Name, Module", as "$type" holds it.
    [[nodiscard]] std::string StoredName() const;

    /// Whether it is `base` or derives from it.
    [[nodiscard]] bool IsAssignableTo(const TypeInfo& base) const { return IsAssignableTo(*base.id); }
    [[nodiscard]] bool IsAssignableTo(const std::type_info& base) const;
    /// The first direct base that is no interface.
    [[nodiscard]] const TypeInfo* BaseType() const;
    /// Every interface above it, each once.
    [[nodiscard]] std::vector<const TypeInfo*> Interfaces() const;

    /// All stored members of `object`, in JSON order: fields before properties, and own before inherited.
    [[nodiscard]] std::vector<BoundField> FieldsOf(void* object) const;

    /// Its attributes of one kind, own before inherited.
    template <class Attribute>
    [[nodiscard]] std::vector<const Attribute*> Attributes() const {
        std::vector<const Attribute*> found;
        for (const std::any* attribute : AllAttributes()) {
            if (const auto* match = std::any_cast<Attribute>(attribute)) found.push_back(match);
        }
        return found;
    }

    /// A default instance, held as its base `T`. Throws when there can be none, or when it would be no `T`.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Create() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateAs(typeid(T)).As(typeid(T))));
    }
    /// The same, for callers that take care of ownership themselves.
    [[nodiscard]] ObjectRef CreateAs(const std::type_info& base) const;

private:
    [[nodiscard]] std::vector<const std::any*> AllAttributes() const;
};

}  // namespace Runtime
