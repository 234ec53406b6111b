/*
 * Turns the references written in one content file into whole keys, and loads what they name
 * through `ContentLibrary`. A reference to an object starting with "#" is sought among the file's
 * own nodes if it has any; others load a template and search it from its root.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/ContentLibrary.h"
#include "engine/assets/Template.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Engine::Internal {

std::string ContentReader::WholeKey(const std::string& reference) const {
    if (reference.starts_with('#')) return _file.key + reference;
    if (!reference.starts_with("./") && !reference.starts_with("../")) return reference;
    const std::string file = KeyParts::Of(reference).file;
    // In the file "units/Orc", "../icons/Gold#Big" becomes "icons/Gold#Big". The member is left
    // out of the normalizing, which would take a ".." in it for a folder.
    return (Path(_file.key).parent_path() / file).lexically_normal().generic_string() + reference.substr(file.size());
}

Object& ContentReader::ResolveObject(const std::string& reference, const ObjectFilter& filter) {
    if (_nodes && reference.starts_with('#')) return _nodes->FindObject(reference.substr(1), filter);

    const KeyParts parts = KeyParts::Of(WholeKey(reference));
    const auto asset = ContentLibrary::Instance().Load(parts.file, typeid(Template));
    const auto* other = dynamic_cast<const Template*>(asset.get());
    if (!other) Fail("[ " + reference + " ] is no template.");
    return NodeQuery{.root = &other->Root(), .origin = &other->Root()}.FindObject(parts.member, filter);
}

JsonReader::Reference ContentReader::Resolve(const std::string& key, const TypeInfo& type) {
    const std::shared_ptr<Asset> asset = ContentLibrary::Instance().Load(WholeKey(key), *type.id);
    Asset& found = *asset;
    // What an importer makes need not be registered, as long as it is asked for by its own type.
    const TypeInfo* actual = typeid(found) == *type.id ? &type : TypeRegistry::Find(typeid(found));
    // The cast to `void*` gives the address of the whole object, which is what its actual type
    // describes, rather than that of its `Asset` base.
    return {actual ? ObjectRef{dynamic_cast<void*>(&found), actual} : ObjectRef(), asset};
}

}  // namespace Engine::Internal
