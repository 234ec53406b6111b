#pragma once

#include "runtime/reflection/CopyContext.h"
#include "runtime/reflection/JsonReader.h"
#include "runtime/reflection/JsonWriter.h"

inline namespace Runtime {

/// How values of one type are read, written and copied. Records with a `REFLECT` list and the common types need
/// nothing; for any other, specialize this in the type's own header, with any of:
///
///     static void Read(T& value, const Json& json, JsonReader& reader);
///     static Json Write(const T& value, JsonWriter& writer);
///     static void Copy(T& target, const T& source, CopyContext& context);  // by default, field by field or `=`
///
/// A specialization wins over a `REFLECT` list, so a record can have a short form and fall back on `ReadRecord`.
template <class T>
struct Serializer {};

// Defined in TypeOf.h, which only the files that make field tables need to include.

template <class T>
[[nodiscard]] const TypeInfo& TypeOf();

template <class T>
void ReadValue(T& value, const Json& json, JsonReader& reader);

template <class T>
[[nodiscard]] Json WriteValue(const T& value, JsonWriter& writer);

template <class T>
void CopyValue(T& target, const T& source, CopyContext& context);

}  // namespace Runtime
