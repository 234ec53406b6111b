/*
 * Builds one `TypeInfo` per type, on the first call of `TypeOf`, and lets values be read, written
 * and copied through it. `TypeOf` names the type and runs `TypeBuilder`, which fills in the
 * operations the type supports, then its `REFLECT` list, then what its `Describe` adds. The
 * operations are stored as functions on untyped addresses, so code that knows a type only at run
 * time can call them. `TypeModule` then completes the names and enters the types in the registry.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/TypeName.h"
#include "runtime/reflection/HolderSerializers.h"
#include "runtime/reflection/Reflect.h"

/// Makes the run-time description of a type and of all that it contains. That is slow to compile: include this in
/// `RegisterTypes.cpp` and where JSON is read or written, and never in a header that many include.
inline namespace Runtime {

namespace Detail {

/// Reaches a `REFLECT` list wherever in the class it stands.
struct Reflector {
    // A derived class inherits `ReflectedType` from its base, so the name alone proves nothing. It
    // must name `T` itself, or a class without a list would pass for a record with its base's
    // fields.
    template <class T>
    static constexpr bool HAS_LIST = requires { requires std::same_as<typename T::ReflectedType, T>; };

    template <class T>
    static void Visit(TypeBuilder<T>& builder) {
        builder.Bases(typename T::ReflectedBases());
        T::VisitReflectedFields(builder);
    }
};

template <class T>
constexpr bool IS_VECTOR = false;
template <class T>
constexpr bool IS_VECTOR<std::vector<T>> = true;

template <class T>
concept Record = Reflector::HAS_LIST<T>;
// These three ask whether the call compiles. The unspecialized `Serializer` is empty and fails
// them all, which leaves the choice to the `REFLECT` list or to `=`.
template <class T>
concept HasReader =
    requires(T& value, const Json& json, JsonReader& reader) { Serializer<T>::Read(value, json, reader); };
template <class T>
concept HasWriter = requires(const T& value, JsonWriter& writer) { Serializer<T>::Write(value, writer); };
template <class T>
concept HasCopier = requires(T& value, CopyContext& context) { Serializer<T>::Copy(value, value, context); };

void NameType(TypeInfo& info, const std::string& typeName, bool isPolymorphic);
FieldInfo& AddField(TypeInfo& info, std::string_view name, TypeGetter type);
[[nodiscard]] FieldInfo& GetField(TypeInfo& info, std::string_view name);

}  // namespace Detail

/// Collects the description of `T`. A type's `Describe` gets it after the `REFLECT` list has been added.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // Replaces the whole list of bases. The cast goes through `T*` because a second base usually
    // starts at another address than the object, and a plain `void*` could not be shifted. Bases
    // are described at once, unlike the types of fields.
    template <class... Base>
    void Bases(TypeList<Base...>) {
        _info.bases = {{&TypeOf<Base>(), [](void* derived) -> void* { return static_cast<Base*>(Cast(derived)); }}...};
    }

    template <class Value, class Owner>
    FieldInfo& Field(std::string_view name, Value Owner::* member) {
        // Passes the address of `TypeOf<Value>` without calling it. The description of `T` is
        // still being made here, and a type that holds a list of itself would otherwise enter its
        // own unfinished initialization.
        FieldInfo& field = Detail::AddField(_info, name, &TypeOf<Value>);
        field.address = FieldAddress<Value Owner::*>{member};
        return field;
    }

    /// A member that JSON puts after all fields: a data member, or a getter, whose value is written and never read.
    template <class Member>
    void Property(std::string_view name, Member member) {
        // A data member keeps its address and is handled by its type like any field. A getter has
        // no address, so `BoundField::Value` throws for it, and it must be callable on a const
        // object because the writer passes one.
        if constexpr (std::is_member_object_pointer_v<Member>) {
            Field(name, member).isProperty = true;
        } else {
            FieldInfo& field = Detail::AddField(_info, name, &TypeOf<ResultOf<Member>>);
            field.isProperty = true;
            field.write = [member](const void* owner, JsonWriter& writer) {
                return WriteValue<ResultOf<Member>>(std::invoke(member, *Cast(owner)), writer);
            };
        }
    }

    // Adds the getter's entry first and then completes it, so `back()` must still be that entry.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        _info.fields.back().read = [setter](void* owner, const Json& json, JsonReader& reader) {
            // Reading starts from a blank value, not from the property's current one, and the type
            // must be default constructible. The setter runs once the whole value has been read,
            // so a throw while reading leaves the property untouched.
            ResultOf<Getter> value{};
            ReadValue(value, json, reader);
            std::invoke(setter, *Cast(owner), std::move(value));
        };
    }

    /// Has a listed member read and written by `Converter`, which has the `Read` and `Write` of a `Serializer`.
    template <class Converter, class Member>
    void Convert(std::string_view name, Member member) {
        // The member must already be in the list, under its name in C++ with any underscore;
        // otherwise this throws. `OmitDefault` and `FieldAttribute` have the same need.
        FieldInfo& field = Detail::GetField(_info, name);
        field.read = [member](void* owner, const Json& json, JsonReader& reader) {
            Converter::Read(Cast(owner)->*member, json, reader);
        };
        field.write = [member](const void* owner, JsonWriter& writer) {
            return Converter::Write(Cast(owner)->*member, writer);
        };
    }

    /// Leaves a listed member out of the JSON while it equals its type's default, to which it then reads back.
    template <class Value, class Owner>
    void OmitDefault(std::string_view name, Value Owner::* member) {
        // Compares with `Value()`, not with the initializer in the class: an `int` member is left
        // out at 0, even if the class starts it at 5.
        Detail::GetField(_info, name).isUnset = [member](const void* owner) { return Cast(owner)->*member == Value(); };
    }

    // The result is stored by value in a `std::any`, so a returned reference is copied; a void
    // function gives an empty one. The returned `MethodInfo` lets the caller set its flags, until
    // the next method is added.
    template <class Function>
    MethodInfo& Method(std::string name, Function function) {
        return _info.methods.emplace_back(MethodInfo{.name = std::move(name), .invoke = [function](void* owner) {
                                                         if constexpr (std::is_void_v<ResultOf<Function>>) {
                                                             std::invoke(function, *Cast(owner));
                                                             return std::any();
                                                         } else {
                                                             return std::any(std::invoke(function, *Cast(owner)));
                                                         }
                                                     }});
    }

    void Attribute(std::any attribute) { _info.attributes.push_back(std::move(attribute)); }
    void FieldAttribute(std::string_view name, std::any attribute) {
        Detail::GetField(_info, name).attributes.push_back(std::move(attribute));
    }

    // `Describe` comes last because it may refine fields by name, and these exist only after the
    // list has been visited.
    void Build() {
        AddLifetime();
        AddSerialization();
        if constexpr (Detail::Record<T>) Detail::Reflector::Visit(*this);
        if constexpr (requires { T::Describe(*this); }) T::Describe(*this);
    }

private:
    // Strips const and reference, as `TypeOf` accepts only plain types: a getter returning `const
    // std::string&` gives `std::string`.
    template <class Function>
    using ResultOf = std::remove_cvref_t<std::invoke_result_t<Function, T&>>;

    template <class Member>
    struct FieldAddress {
        Member member;

        // `owner` must be the address of the `T` part, not of a derived object around it.
        void* operator()(void* owner) const { return &(Cast(owner)->*member); }
    };

    // A cast from `void*` shifts nothing, so the address must have come from a `T*`. Callers that
    // hold a derived object go through `Base::cast` first.
    static T* Cast(void* object) { return static_cast<T*>(object); }
    static const T* Cast(const void* object) { return static_cast<const T*>(object); }

    void AddLifetime() {
        // False for an abstract class, which thus keeps a null `create`; `CreateAs` relies on
        // that. The two functions are set together and belong together: what `create` makes with
        // `new` is deleted as the same `T`.
        if constexpr (std::is_default_constructible_v<T>) {
            _info.create = []() -> void* { return new T(); };
            _info.destroy = [](void* object) { std::default_delete<T>()(Cast(object)); };
        }
        // A container or a record claims to be assignable even when what it holds is not.
        if constexpr (Detail::HasCopier<T> || Detail::Record<T>) {
            // Each assignment has a context of its own, whereas `copy` works within the one its
            // caller passes.
            _info.assign = [](void* target, const void* source) {
                CopyContext context;
                CopyValue(*Cast(target), *Cast(source), context);
            };
        } else if constexpr (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>) {
            // Polymorphic types without a copier or a list are left out, since `=` through a `T&`
            // would copy just the `T` part of a derived object.
            _info.assign = [](void* target, const void* source) { *Cast(target) = *Cast(source); };
        }
    }

    void AddSerialization() {
        // A `Serializer` is tried before the list, which is how a record can have a short form.
        // With neither, `read` stays null.
        if constexpr (Detail::HasReader<T>) {
            _info.read = [](void* p, const Json& json, JsonReader& reader) {
                Serializer<T>::Read(*Cast(p), json, reader);
            };
        } else if constexpr (Detail::Record<T>) {
            _info.read = [](void* p, const Json& json, JsonReader& reader) {
                // The object already exists at `p` with the size and type of `T`, so JSON that
                // asks for a derived type cannot be honoured here. Comparing addresses is enough,
                // as each type has one description.
                if (&reader.ResolveType(json, TypeOf<T>()) != &TypeOf<T>()) reader.Fail("No derived type fits here.");
                reader.ReadRecord({p, &TypeOf<T>()}, json);
            };
        }

        if constexpr (Detail::HasWriter<T>) {
            _info.write = [](const void* p, JsonWriter& writer) -> Json {
                return Serializer<T>::Write(*Cast(p), writer);
            };
        } else if constexpr (Detail::Record<T>) {
            _info.write = [](const void* p, JsonWriter& writer) {
                // `ObjectRef` has no const form, hence the cast.
                return writer.WriteRecord({const_cast<void*>(p), &TypeOf<T>()});
            };
        }

        // The same types as in `AddLifetime`, so `copy` and `assign` are either both set or both
        // null.
        if constexpr (Detail::HasCopier<T> || Detail::Record<T> ||
                      (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>)) {
            _info.copy = [](void* target, const void* source, CopyContext& context) {
                CopyValue(*Cast(target), *Cast(source), context);
            };
        }

        // Hooks are found by name and need no registration; one inherited from a base counts too.
        if constexpr (requires(T& object) { object.OnAfterDeserialize(); }) {
            _info.afterDeserialize = [](void* p) { Cast(p)->OnAfterDeserialize(); };
        }
        if constexpr (requires(T& object) { object.OnBeforeSerialize(); }) {
            _info.beforeSerialize = [](void* p) { Cast(p)->OnBeforeSerialize(); };
        }
        if constexpr (requires { &Serializer<T>::Element; }) {
            _info.element = [](void* p, int index) { return Serializer<T>::Element(*Cast(p), index); };
        }
        if constexpr (requires { &Serializer<T>::Target; }) {
            _info.target = [](void* p) { return Serializer<T>::Target(*Cast(p)); };
        }
    }

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
    // A const or reference form would get a second description, and addresses would no longer
    // identify types.
    static_assert(std::same_as<T, std::remove_cvref_t<T>>);
    // Made once, even when several threads ask at the same time, and never freed, so references to
    // it stay valid while other statics are destroyed.
    static const TypeInfo* const description = [] {
        auto* info = new TypeInfo();
        info->id = &typeid(T);
        info->isAbstract = std::is_abstract_v<T>;
        info->isVoid = std::is_void_v<T>;
        info->isBlittable = std::is_trivially_copyable_v<T>;
        info->isList = Detail::IS_VECTOR<T>;
        Detail::NameType(*info, TypeName<T>(), std::is_polymorphic_v<T>);
        // `void` has only a name and flags: there are no references to it, and the builder needs
        // them.
        if constexpr (!std::is_void_v<T>) TypeBuilder<T>(*info).Build();
        return info;
    }();
    return *description;
}

template <class T>
void ReadValue(T& value, const Json& json, JsonReader& reader) {
    // Goes through the reader rather than straight to the `Serializer`, with the type as data
    // beside the address.
    reader.Read({&value, &TypeOf<T>()}, json);
}

template <class T>
Json WriteValue(const T& value, JsonWriter& writer) {
    return writer.Write(RefOf(&value), TypeOf<T>());
}

template <class T>
void CopyValue(T& target, const T& source, CopyContext& context) {
    // The order matters: a copier overrides the list, and `=` is left for types that have neither.
    if constexpr (Detail::HasCopier<T>) {
        Serializer<T>::Copy(target, source, context);
    } else if constexpr (Detail::Record<T>) {
        context.CopyRecord({&target, &TypeOf<T>()}, &source);
    } else {
        target = source;
    }
}

/// Registers the types of one library, in its `Register…Types` function:
///
///     TypeModule("Game").Add<CircleForm, BoxForm>("GameLogic.Physics");
///
/// Register what "$type" names and what is discovered by its base; records that are merely fields need no entry.
class TypeModule {
public:
    explicit TypeModule(std::string_view name) : _name(name) {}

    /// Each type's full name is `namespaceName`, a dot and its own name.
    template <class... T>
    const TypeModule& Add(std::string_view namespaceName) const {
        // A class that merely inherits a list fails here, because `Record` wants one that names
        // the class itself.
        static_assert(((Detail::Record<T> || !std::is_polymorphic_v<T> || std::is_abstract_v<T>) && ...),
                      "A concrete polymorphic type needs a REFLECT list of its own, if only to name its bases.");
        (Add(TypeOf<T>(), namespaceName), ...);
        return *this;
    }

    /// For a type whose stored name is not its name in C++.
    template <class T>
    const TypeModule& AddAs(std::string_view fullName) const {
        // `fullName` is taken whole; no namespace is put before it.
        TypeRegistry::Add(TypeOf<T>(), _name, fullName);
        return *this;
    }

private:
    void Add(const TypeInfo& type, std::string_view namespaceName) const;

    std::string _name;
};

}  // namespace Runtime
