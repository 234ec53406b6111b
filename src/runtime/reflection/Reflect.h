#pragma once

#include <boost/describe/detail/pp_for_each.hpp>

#include "runtime/core/Enum.h"

/// Lists a type's bases and stored fields (52 at most, private ones too), anywhere inside it:
///
///     REFLECT(CircleForm, (IColliderForm), radius, _offset)
///
/// This one list serves JSON, content, template copying and discovery by base type. It costs an includer nothing:
/// the tables are made where `TypeOf` is used, normally in the library's `RegisterTypes.cpp`. In JSON a field goes by
/// its name without the leading underscore. A base needs a list of its own only if it has fields or bases.
///
/// The type may also declare, publicly:
///
///     void OnAfterDeserialize();                      // runs once its fields are read or copied
///     void OnBeforeSerialize();
///     static void Describe(TypeBuilder<Type>& type);  // adds properties, converters, methods and attributes
#define REFLECT(Type, Bases, ...)                                                      \
    friend struct ::Runtime::Detail::Reflector;                                        \
    using ReflectedType [[maybe_unused]] = Type;                                       \
    using ReflectedBases [[maybe_unused]] = ::Runtime::TypeList<REFLECT_UNWRAP Bases>; \
    template <class Visitor>                                                           \
    static void VisitReflectedFields([[maybe_unused]] Visitor& visitor) {              \
        BOOST_DESCRIBE_PP_FOR_EACH(REFLECT_FIELD, _, __VA_ARGS__)                      \
    }

#define REFLECT_UNWRAP(...) __VA_ARGS__
#define REFLECT_FIELD(unused, field) visitor.Field(#field, &ReflectedType::field);

inline namespace Runtime {

template <class...>
struct TypeList {};

template <class T>
class TypeBuilder;

namespace Detail {
struct Reflector;
}

}  // namespace Runtime
