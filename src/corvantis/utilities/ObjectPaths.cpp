#include "corvantis/utilities/ObjectPaths.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/core/Text.h"

namespace Corvantis::ReflectionExt {
namespace {

/// A member together with the part of the object that declares it.
template <class Info>
struct Member {
    const Info* info = nullptr;
    void* owner = nullptr;
};

bool IsNamed(const FieldInfo& field, std::string_view name) {
    return field.address && field.name == name;
}

bool IsNamed(const MethodInfo& method, std::string_view name) {
    return method.name == name;
}

/// `object` may have no address, when only the description is wanted.
template <class Info>
Member<Info> FindMember(ObjectRef object, std::vector<Info> TypeInfo::* members, std::string_view name) {
    for (const Info& info : object.type->*members) {
        if (IsNamed(info, name)) return {&info, object.address};
    }
    for (const TypeInfo::Base& base : object.type->bases) {
        const Member<Info> inherited = FindMember({base.cast(object.address), base.type}, members, name);
        if (inherited.info) return inherited;
    }
    return {};
}

template <class Info>
Member<Info> GetMember(ObjectRef object, std::vector<Info> TypeInfo::* members, std::string_view name) {
    const Member<Info> member = FindMember(object, members, name);
    if (!member.info)
        throw KeyNotFoundException(Text::Format("Type [ {0} ] has no member [ {1} ].", object.type->name, name));
    return member;
}

void CollectMethods(const TypeInfo& type, bool isInherited, std::vector<const MethodInfo*>& methods) {
    for (const MethodInfo& method : type.methods) {
        const bool isWanted = !IsProperty(method) && (method.isPublic || !isInherited);
        if (isWanted && std::ranges::count(methods, &method) == 0) methods.push_back(&method);
    }
    for (const TypeInfo::Base& base : type.bases) CollectMethods(*base.type, true, methods);
}

/// What a place holds: the place itself, unless it is a pointer or an optional.
ObjectRef Follow(ObjectRef place) {
    while (place && place.type->target) place = place.type->target(place.address);
    return place;
}

ObjectRef RequireObject(ObjectRef object, std::string_view path) {
    if (!object) ThrowNullReference(path);
    return object;
}

int ParseIndex(std::string_view segment) {
    const std::string digits =
        Text::Replace(Text::Replace(segment, ARRAY_DATA_BEGINNER, ""), ARRAY_DATA_TERMINATOR, "");
    if (const std::optional<int> index = Text::TryParse<int>(digits)) return *index;
    throw FormatException(Text::Format("[ {0} ] holds no index.", segment));
}

struct PathEnd {
    ObjectRef place;
    /// False when the path is empty, or ends on a segment that is skipped.
    bool isNamed = false;
};

PathEnd Walk(ObjectRef source, std::string_view path) {
    PathEnd end{source};
    if (path.empty()) return end;

    const std::vector<std::string> segments = Text::Split(path, PATH_SPLIT_CHAR);
    for (size_t i = 0; i < segments.size(); ++i) {
        const ObjectRef object = RequireObject(Follow(end.place), path);
        if (!object.type->element) {
            const auto [field, owner] = GetMember(object, &TypeInfo::fields, segments[i]);
            end = {TypeInfo::BoundField{field, owner}.Value(), true};
        } else if (i + 1 < segments.size() && segments[i + 1].starts_with(ARRAY_DATA_BEGINNER)) {
            end = {object.type->element(object.address, ParseIndex(segments[++i])), true};
        } else {
            end.isNamed = false;
        }
    }
    return end;
}

bool HasSeveralSegments(std::string_view path) {
    return path.find(PATH_SPLIT_CHAR) != std::string_view::npos;
}

/// Cuts the last segment and its dot off the path.
std::string TakeLastSegment(std::string_view& path) {
    if (!HasSeveralSegments(path)) return std::string(std::exchange(path, {}));
    const size_t dot = path.rfind(PATH_SPLIT_CHAR);
    return std::string(std::exchange(path, path.substr(0, dot)).substr(dot + 1));
}

}  // namespace

const FieldInfo& GetAnyField(const TypeInfo& type, std::string_view fieldName) {
    return *GetMember({nullptr, &type}, &TypeInfo::fields, fieldName).info;
}

const MethodInfo& GetAnyMethod_WithoutArguments(const TypeInfo& type, std::string_view methodName) {
    return *GetMember({nullptr, &type}, &TypeInfo::methods, methodName).info;
}

std::vector<const MethodInfo*> GetAllInstanceMethods(const TypeInfo& type) {
    std::vector<const MethodInfo*> methods;
    CollectMethods(type, false, methods);
    return methods;
}

ObjectRef GetObjectByLocalPath(ObjectRef source, std::string_view objectPath) {
    return Follow(Walk(source, objectPath).place);
}

const TypeInfo& GetTypeByLocalPath(ObjectRef source, std::string_view propertyPath) {
    return *RequireObject(GetObjectByLocalPath(source, propertyPath), propertyPath).type;
}

void SetObjectByLocalPath(ObjectRef source, std::string_view objectPath, ObjectRef value) {
    const auto [place, isNamed] = Walk(source, objectPath);
    if (!isNamed) return;
    if (!value || value.type != place.type || !place.type->assign) {
        throw InvalidCastException(Text::Format("The value cannot be assigned to [ {0} ].", objectPath));
    }
    if (place.address != value.address) place.type->assign(place.address, value.address);
}

void InvokeMethodByLocalPath(ObjectRef source, std::string_view methodPath) {
    const std::string methodName = TakeLastSegment(methodPath);
    const ObjectRef target = RequireObject(GetObjectByLocalPath(source, methodPath), methodPath);
    const auto [method, owner] = GetMember(target, &TypeInfo::methods, methodName);
    method->invoke(owner);
}

std::string GetParentPath(std::string_view propertyPath, std::string& localPath) {
    std::string_view parent = propertyPath;
    std::string local = TakeLastSegment(parent);
    if (HasSeveralSegments(propertyPath) && local.ends_with(ARRAY_DATA_TERMINATOR)) {
        if (!HasSeveralSegments(parent))
            throw ArgumentException("An element's path names no sequence.", "propertyPath");
        local.insert(0, TakeLastSegment(parent));
        if (HasSeveralSegments(parent)) {
            local.insert(0, TakeLastSegment(parent));
        } else {
            parent = {};
        }
    }
    // `propertyPath` may look into `localPath`.
    std::string result(parent);
    localPath = std::move(local);
    return result;
}

std::string GetParentPath(std::string_view propertyPath) {
    std::string localPath;
    return GetParentPath(propertyPath, localPath);
}

std::string AppendPath(std::string_view sourcePath, std::string_view additionalPath) {
    std::string path(sourcePath);
    if (!sourcePath.empty() && !additionalPath.empty()) path += PATH_SPLIT_CHAR;
    return path.append(additionalPath);
}

}  // namespace Corvantis::ReflectionExt
