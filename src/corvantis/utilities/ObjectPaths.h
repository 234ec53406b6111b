#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/TypeInfo.h"

/// Reaches the described members of an object by name. A path is fields joined by dots; an element of a sequence
/// takes two segments, of which the first is never read: "weights.Array.data[2].value". Pointers are followed.
namespace Corvantis::ReflectionExt {

inline constexpr char PATH_SPLIT_CHAR = '.';
inline constexpr std::string_view ARRAY_DATA_BEGINNER = "data[";
inline constexpr std::string_view ARRAY_DATA_TERMINATOR = "]";

/// Public or not, own before inherited. Throws when there is none.
[[nodiscard]] const FieldInfo& GetAnyField(const TypeInfo& type, std::string_view fieldName);
[[nodiscard]] const MethodInfo& GetAnyMethod_WithoutArguments(const TypeInfo& type, std::string_view methodName);

[[nodiscard]] inline bool IsProperty(const MethodInfo& methodInfo) {
    return methodInfo.isAccessor;
}

/// Its own methods and the public ones of its bases and interfaces, each once, without accessors.
[[nodiscard]] std::vector<const MethodInfo*> GetAllInstanceMethods(const TypeInfo& type);

/// The result tests false when the path ends on a null. A null on the way, an unknown field or a bad index throws.
[[nodiscard]] ObjectRef GetObjectByLocalPath(ObjectRef source, std::string_view objectPath);
[[nodiscard]] const TypeInfo& GetTypeByLocalPath(ObjectRef source, std::string_view propertyPath);

/// Writes in place; `value` must be of the place's declared type. A path that names no place writes nothing.
void SetObjectByLocalPath(ObjectRef source, std::string_view objectPath, ObjectRef value);

/// The last segment names a method without parameters.
void InvokeMethodByLocalPath(ObjectRef source, std::string_view methodPath);

/// The parent of an element is the object that holds its sequence: "a.list.Array.data[3]" gives "a", and as the
/// local path its last three segments run together.
std::string GetParentPath(std::string_view propertyPath, std::string& localPath);
[[nodiscard]] std::string GetParentPath(std::string_view propertyPath);

[[nodiscard]] std::string AppendPath(std::string_view sourcePath, std::string_view additionalPath);

}  // namespace Corvantis::ReflectionExt
