/*
 * Looks up modules, types, members and method instances in the registered type descriptions, and
 * creates objects from them. Searches for types go module by module and scan the whole registry
 * for each name. Member lookup tries the type itself and then its bases. It yields either a
 * reference to the member in place or, for a property without an address, a temporary that the
 * returned value owns.
 */
#include "generic/reflection/ReflectionExt.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/core/Text.h"
#include "runtime/reflection/JsonReader.h"
#include "runtime/reflection/JsonWriter.h"

namespace Generic::ReflectionExt {
namespace {

constexpr std::string_view ALLOWED_ASSEMBLY_TAGS[] = {"Infrastructure", "Game", "UI", "Audio", "Content"};

// Matches substrings with regard to case: `GUITools` passes because of "UI", while `GameEditor` is
// turned down in spite of "Game".
bool IsAllowed(const std::string& assembly) {
    const auto contains = [&assembly](std::string_view tag) { return assembly.find(tag) != assembly.npos; };
    return std::ranges::any_of(ALLOWED_ASSEMBLY_TAGS, contains) && !contains("Editor");
}

// Types must be identical, since nothing is converted: an `int` argument does not fit a `float`
// parameter. A different number of arguments also gives false.
bool Accepts(const Constructor& constructor, std::span<const std::any> arguments) {
    return std::ranges::equal(
        constructor.parameters, arguments,
        [](std::type_index parameter, const std::any& argument) { return parameter == argument.type(); });
}

// Two passes, so that a field with the exact name wins over a property that matches when case is
// ignored, whichever was described first.
const FieldInfo* FindOwnMember(const TypeInfo& type, std::string_view name) {
    for (const FieldInfo& field : type.fields) {
        if (!field.isProperty && field.name == name) return &field;
    }
    for (const FieldInfo& field : type.fields) {
        if (field.isProperty && Text::ToLower(field.name) == Text::ToLower(name)) return &field;
    }
    return nullptr;
}

/// A getter can be reached only through its JSON form.
MemberValue Compute(const FieldInfo& property, const void* owner) {
    const TypeInfo& type = property.type();
    const ObjectRef result = type.CreateAs(*type.id);
    // Takes ownership before the getter runs, so the new object is destroyed even if writing or
    // reading the JSON throws.
    MemberValue value{result, std::shared_ptr<void>(result.address, type.destroy)};
    JsonWriter writer;
    JsonReader().Read(result, property.write(owner, writer));
    return value;
}

}  // namespace

Assemblies GetAssemblies(const Delegate<bool(const std::string&)>& predicate) {
    OrderedSet<std::string> seen;
    Assemblies assemblies;
    for (const TypeInfo* type : TypeRegistry::All()) {
        // `seen.Add` comes first so that a rejected module is recorded too, and the predicate runs
        // once per module, not once per type.
        if (seen.Add(type->module) && predicate(type->module)) assemblies.push_back(type->module);
    }
    return assemblies;
}

Assemblies GetAssemblies(std::span<const std::string> names) {
    return GetAssemblies([names](const std::string& name) { return names.empty() || std::ranges::count(names, name); });
}

Assemblies GetAllowedAssemblies() {
    return GetAssemblies(&IsAllowed);
}

const TypeInfo* GetTypeByName(std::string_view assembly, std::string_view typeName, bool checkFullName) {
    for (const TypeInfo* type : TypeRegistry::All()) {
        const bool isNamedSo = type->name == typeName || (checkFullName && type->fullName == typeName);
        if (isNamedSo && type->module == assembly) return type;
    }
    return nullptr;
}

bool TryGetType(std::string_view typeName, const TypeInfo*& type, std::span<const std::string> assemblyNames) {
    return TryGetType(typeName, type, false,
                      assemblyNames.empty() ? GetAllowedAssemblies() : GetAssemblies(assemblyNames));
}

bool TryGetType(std::string_view typeName, const TypeInfo*& type, bool checkFullName, const Assemblies& assemblies) {
    // With an empty module list the loop does not run, and this reset keeps the caller's old
    // pointer from counting as a find.
    type = nullptr;
    for (const std::string& assembly : assemblies) {
        type = GetTypeByName(assembly, typeName, checkFullName);
        if (type) break;
    }
    return type != nullptr;
}

std::vector<const TypeInfo*> GetAllTypes(const std::type_info& baseType, bool includeSelf) {
    std::vector<const TypeInfo*> types;
    for (const std::string& assembly : GetAllowedAssemblies()) {
        for (const TypeInfo* type : TypeRegistry::All()) {
            if (type->module != assembly || type->isAbstract || !type->IsAssignableTo(baseType)) continue;
            // `includeSelf` matters only for a concrete base, because an abstract one has already
            // been skipped above.
            if (includeSelf || *type->id != baseType) types.push_back(type);
        }
    }
    return types;
}

void* Internal::Construct(const TypeInfo& type, const std::type_info& base, std::span<const std::any> arguments) {
    // Without arguments the `Constructor` attributes are not consulted, so one described with no
    // parameters is not used here.
    if (arguments.empty()) return type.CreateAs(base).As(base);
    // Checked before anything is created, because a cast that failed later would leave the new
    // object without an owner.
    if (!type.IsAssignableTo(base)) throw InvalidCastException();

    for (const std::any& attribute : type.attributes) {
        const auto* constructor = std::any_cast<Constructor>(&attribute);
        // Attributes of other types give a null pointer and are skipped; among constructors, the
        // first that fits is used.
        if (!constructor || !Accepts(*constructor, arguments)) continue;
        return ObjectRef{constructor->create(arguments), &type}.As(base);
    }
    throw ArgumentException("Type [ " + type.name + " ] has no constructor for these arguments.");
}

MemberValue GetValue(ObjectRef source, std::string_view name) {
    if (!source) return {};
    if (const FieldInfo* member = FindOwnMember(*source.type, name)) {
        if (!member->address) return Compute(*member, source.address);
        // `owner` stays empty here, so the result does not keep the source object alive.
        return {TypeInfo::BoundField{member, source.address}.Value()};
    }
    for (const TypeInfo::Base& base : source.type->bases) {
        // Goes depth first through the bases in their listed order, handing each the address of
        // its own part of the object. The first hit ends the search.
        if (MemberValue value = GetValue({base.cast(source.address), base.type}, name)) return value;
    }
    return {};
}

MemberValue GetValue(ObjectRef source, std::string_view name, int index) {
    const MemberValue sequence = GetValue(source, name);
    if (!sequence || !sequence.type->element) return {};
    try {
        // Passes the owner on: an element of a computed sequence belongs to the temporary, which
        // would otherwise be destroyed together with `sequence`.
        return {sequence.type->element(sequence.address, index), sequence.owner};
    } catch (const OutOfRangeException&) {
        // A described sequence does not tell its length.
        return {};
    }
}

const MethodInfo* GetGenericMethod(const TypeInfo& type, std::string_view name,
                                   std::span<const TypeInfo* const> typeArguments) {
    std::vector<std::string> argumentNames;
    for (const TypeInfo* argument : typeArguments) argumentNames.push_back(argument->name);
    // Must match the described name to the character, including the space after the comma: `Get`
    // with `A` and `B` becomes `Get<A, B>`.
    const std::string instanceName = fmt::format("{}<{}>", name, Text::Join(argumentNames, ", "));

    const auto found = std::ranges::find(type.methods, instanceName, &MethodInfo::name);
    // An instance that is found but not public gives null as well.
    return found != type.methods.end() && found->isPublic ? &*found : nullptr;
}

}  // namespace Generic::ReflectionExt
