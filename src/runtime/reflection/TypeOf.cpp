/*
 * Holds the parts of building a description that do not depend on the type, so that the templates
 * can share them. The name in C++ yields the plain name and the kind of type, and members are
 * added to and looked up in the type's own list.
 */
#include "runtime/reflection/TypeOf.h"

#include <algorithm>

inline namespace Runtime {
namespace {

// Counts the commas directly inside the outermost brackets, plus one: `Map<A, Pair<B, C>>` gives
// 2, as the inner comma stands at depth 2.
int CountTemplateArguments(std::string_view name) {
    int count = 1;
    int depth = 0;
    for (const char character : name) {
        depth += (character == '<' || character == '(') - (character == '>' || character == ')');
        count += character == ',' && depth == 1;
    }
    return count;
}

bool IsNamedLikeInterface(std::string_view name) {
    return name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

}  // namespace

void Detail::NameType(TypeInfo& info, const std::string& typeName, bool isPolymorphic) {
    const size_t bracket = typeName.find('<');
    info.isGeneric = bracket != std::string::npos;
    info.name = typeName.substr(0, bracket);
    if (info.isGeneric) info.name += "`" + std::to_string(CountTemplateArguments(typeName));
    info.fullName = typeName;

    info.isValue = !isPolymorphic;
    info.isInterface = isPolymorphic && IsNamedLikeInterface(typeName);
    // Adds to what the compiler reported: a type named like an interface counts as abstract even
    // without pure functions.
    info.isAbstract |= info.isInterface;
}

FieldInfo& Detail::AddField(TypeInfo& info, std::string_view name, TypeGetter type) {
    const std::string_view key = name.substr(name.starts_with('_') ? 1 : 0);
    // The reference holds until the next field is added, since the vector may move its elements.
    return info.fields.emplace_back(FieldInfo{.name = std::string(name), .key = std::string(key), .type = type});
}

FieldInfo& Detail::GetField(TypeInfo& info, std::string_view name) {
    const auto field = std::ranges::find(info.fields, name, &FieldInfo::name);
    if (field == info.fields.end()) {
        throw KeyNotFoundException("Type [ " + info.name + " ] lists no field [ " + std::string(name) + " ].");
    }
    return *field;
}

void TypeModule::Add(const TypeInfo& type, std::string_view namespaceName) const {
    // Until it is registered, the full name is the name in C++, template arguments included.
    TypeRegistry::Add(type, _name,
                      namespaceName.empty() ? type.fullName : std::string(namespaceName) + "." + type.fullName);
}

}  // namespace Runtime
