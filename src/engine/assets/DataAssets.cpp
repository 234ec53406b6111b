/*
 * Makes assets from JSON in two steps. Drafting picks the record, finds its type and creates the
 * object; the closure it returns reads the fields later, when the library has stored the object
 * and others can refer to it. Both steps use one reader over JSON that the library keeps.
 */
#include "engine/assets/DataAssets.h"

#include <optional>

#include "engine/assets/ContentReader.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Engine::Internal::DataAssets {
namespace {

/// Null for a file that is a single asset.
const Json* NamedAssetsOf(const ContentFile& file) {
    const Json& json = ContentLibrary::Instance().Parse(file);
    const Json* assets = json.Find("$assets");
    if (!assets) return nullptr;

    const ContentReader reader(file);
    if (!assets->IsObject()) reader.Fail("\"$assets\" must be an object of named assets.");
    for (const auto& [name, value] : json.AsObject()) {
        if (name != "$assets" && name != "$type") reader.Fail("[ " + name + " ] cannot stand beside \"$assets\".");
    }
    for (const auto& [name, value] : assets->AsObject()) {
        // The loop meets each entry, but a lookup by name gives just one of those that share it.
        // An entry that is not the one found is therefore a repeat.
        if (assets->Find(name) != &value) reader.Fail("The asset [ " + name + " ] is given twice.");
    }
    return assets;
}

/// Reads within one asset of a file, with the path to it.
class AssetReader {
public:
    AssetReader(const ContentFile& file, const std::string& member)
        : _reader(file), _fileJson(ContentLibrary::Instance().Parse(file)), _json(&_fileJson) {
        const Json* assets = NamedAssetsOf(file);
        if (!assets && member.empty()) return;
        if (member.empty()) _reader.Fail("The file holds several assets: name one, as in \"" + file.key + "#Name\".");
        // A member asked of a file without "$assets" becomes null here, and fails like an unknown
        // name.
        _json = assets ? assets->Find(member) : nullptr;
        if (!_json) _reader.Fail("The file holds no asset [ " + member + " ].");
        _step.emplace(_reader, "$assets." + member);
    }

    /// A "$type" beside "$assets" serves those that give none.
    [[nodiscard]] std::shared_ptr<Asset> Create() const {
        // The asset's own "$type" comes first. For a single asset both are the same record.
        const Json& tagged = _json->Find("$type") ? *_json : _fileJson;
        if (!tagged.Find("$type")) _reader.Fail("A data asset needs a \"$type\".");
        return _reader.ResolveType(tagged, Require(TypeRegistry::Find(typeid(Asset)))).Create<Asset>();
    }

    void Fill(Asset& asset) { _reader.Read(TypeRegistry::RefTo(asset), *_json); }

private:
    ContentReader _reader;
    std::optional<JsonReader::Step> _step;
    const Json& _fileJson;
    const Json* _json;
};

}  // namespace

std::vector<std::string> MembersOf(const ContentFile& file) {
    const Json* assets = NamedAssetsOf(file);
    // The empty name makes `LoadAll` import the file once, under its plain key.
    if (!assets) return {""};
    std::vector<std::string> names;
    for (const auto& [name, value] : assets->AsObject()) names.push_back(name);
    return names;
}

AssetDraft Draft(const ContentFile& file, const std::string& member) {
    const auto reader = std::make_shared<AssetReader>(file, member);
    const std::shared_ptr<Asset> asset = reader->Create();
    // The closure owns the reader and shares the asset, but the reader only refers to `file`. It
    // must run while that exists, as it does within `LoadOnce`.
    return {asset, [reader, asset] { reader->Fill(*asset); }};
}

}  // namespace Engine::Internal::DataAssets
