/*
 * Turns whole keys into assets and keeps them. The index gives the files of a key, `Load` picks
 * the best pair of file and importer, and `Import` passes the draft to `LoadOnce`, which stores
 * the asset before it is filled in. Loads nest, since making or completing a draft may ask for
 * more assets, and the nested calls share `_loaded` and `_loadOrder`. Parsed JSON is kept apart,
 * so a failed load does not discard it.
 */
#include "engine/assets/ContentLibrary.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataAssets.h"
#include "runtime/core/Static.h"

namespace Engine::Internal {
namespace {

/// Runs a step of loading a file, so that whatever goes wrong in it starts with the file's name.
auto Blaming(const ContentFile& file, const auto& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        const std::string prefix = file.relativePath + ": ";
        const std::string message = error.what();
        // Steps for the same file may nest, as when `Import` leads to `Parse`, and must name it
        // only once. A failure in another file keeps both names, as in "a.json: b.svg: ...".
        throw ContentException(message.starts_with(prefix) ? message : prefix + message);
    }
}

}  // namespace

KeyParts KeyParts::Of(std::string_view key) {
    const size_t mark = key.find('#');
    return {std::string(key.substr(0, mark)), mark == std::string_view::npos ? "" : std::string(key.substr(mark + 1))};
}

ContentLibrary& ContentLibrary::Instance() {
    return Static<ContentLibrary>();
}

void ContentLibrary::AddImporter(std::string extension, const std::type_info& type, Drafter draft) {
    // The first importer for a pair of extension and type stays; a repeat is dropped.
    const bool isKnown = std::ranges::any_of(
        _importers, [&](const Importer& known) { return known.extension == extension && *known.type == type; });
    if (!isKnown) _importers.push_back({std::move(extension), &type, std::move(draft)});
}

std::vector<std::string> ContentLibrary::Complete(std::string_view key) {
    const std::string file = KeyParts::Of(key).file;
    // A whole key stands for itself alone, even if longer keys end in it. Only the file is looked
    // up here, so an unknown member shows up when it is loaded.
    if (!_index.Find(file).empty()) return {std::string(key)};
    std::vector<std::string> keys = _index.KeysEndingIn(file);
    // Puts back the "#" and what follows: "Gold#Big" may become "icons/Gold#Big".
    for (std::string& whole : keys) whole += key.substr(file.size());
    return keys;
}

std::shared_ptr<Asset> ContentLibrary::Load(std::string_view key, const std::type_info& wanted) {
    const KeyParts parts = KeyParts::Of(key);
    const std::vector<ContentFile> files = _index.Find(parts.file);
    if (files.empty()) throw ContentException(fmt::format("No content has the key [ {} ].", key));

    // The very type that is wanted is best; next comes a data file, which may hold any.
    const auto fitness = [&wanted](const Importer& importer) {
        // A plain `Asset` says nothing about the kind, so an exact match with it earns no 2; data
        // files then rank first with 1, and the rest get 0.
        return *importer.type == wanted && wanted != typeid(Asset) ? 2 : importer.extension == DATA_EXTENSION ? 1 : 0;
    };
    const ContentFile* bestFile = nullptr;
    const Importer* best = nullptr;
    for (const ContentFile& file : files) {
        for (const Importer& importer : _importers) {
            // A tie keeps the earlier pair: files come in the order of their paths, importers in
            // that of their registration.
            if (importer.extension != file.Extension() || (best && fitness(importer) <= fitness(*best))) continue;
            bestFile = &file;
            best = &importer;
        }
    }
    if (!best)
        throw ContentException(files.front().relativePath + ": No importer is registered for this kind of file.");
    return Import(*bestFile, *best, parts.member);
}

std::vector<std::shared_ptr<Asset>> ContentLibrary::LoadAll(const ContentFile& file) {
    // Takes the first importer registered for the extension, so a file that could become several
    // types is loaded as one of them.
    const auto importer = std::ranges::find(_importers, file.Extension(), &Importer::extension);
    if (importer == _importers.end()) return {};
    if (file.Extension() != DATA_EXTENSION) return {Import(file, *importer, "")};

    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& member : Blaming(file, [&file] { return DataAssets::MembersOf(file); })) {
        assets.push_back(Import(file, *importer, member));
    }
    return assets;
}

const Json& ContentLibrary::Parse(const ContentFile& file) {
    const std::string id = file.path.string();
    if (const auto parsed = _parsed.find(id); parsed != _parsed.end()) return parsed->second;
    Json json = Blaming(file, [&file] { return Json::Parse(File::ReadAllText(file.path), JsonComments::Allow); });
    // Elements of a map stay where they are, so the reference holds while further files are
    // parsed. A file that fails to parse leaves no entry and is read again next time.
    return _parsed.emplace(id, std::move(json)).first->second;
}

std::shared_ptr<Asset> ContentLibrary::Import(const ContentFile& file, const Importer& importer,
                                              const std::string& member) {
    const std::string key = member.empty() ? file.key : file.key + "#" + member;
    // The importer's type is part of the id, so one picture can be loaded both as a texture and as
    // a sprite, while both share the same key.
    const std::string id = fmt::format("{}#{}|{}", file.relativePath, member, importer.type->name());
    return Blaming(file, [&] {
        if (!member.empty() && file.Extension() != DATA_EXTENSION) throw ContentException("It holds no named assets.");
        return LoadOnce(id, key, [&] { return importer.draft(file, member); });
    });
}

std::shared_ptr<Asset> ContentLibrary::LoadOnce(const std::string& id, const std::string& key,
                                                const std::function<AssetDraft()>& makeDraft) {
    // The null entry marks the load as begun. Nested loads may add to the map or erase their own
    // entries without making this iterator invalid.
    const auto [entry, isNew] = _loaded.try_emplace(id);
    if (!isNew) {
        if (!entry->second) throw ContentException("Its importer needs the very asset that it is making.");
        return entry->second;
    }

    const size_t loadedBefore = _loadOrder.size();
    _loadOrder.push_back(id);
    try {
        const AssetDraft draft = makeDraft();
        Asset& asset = Require(draft.asset, "imported asset");
        asset.SetAssetKey(key);
        // "icons/Gold" is named "Gold", and "items#Sword" is named "Sword". With neither mark,
        // npos + 1 is 0 and the whole key is the name.
        asset.SetName(key.substr(key.find_last_of("/#") + 1));
        // This must come before `complete`: if A's fields refer to B and B's refer back to A, B
        // then finds A here, though still unfilled, where a null entry would throw.
        entry->second = draft.asset;
        if (draft.complete) draft.complete();
        return draft.asset;
    } catch (...) {
        // If A has loaded B and then fails, both go, since B may hold the unfinished A. Assets
        // loaded before A began stay.
        for (; _loadOrder.size() > loadedBefore; _loadOrder.pop_back()) _loaded.erase(_loadOrder.back());
        throw;
    }
}

}  // namespace Engine::Internal
