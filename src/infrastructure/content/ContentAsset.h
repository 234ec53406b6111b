#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Asset.h"
#include "infrastructure/content/ContentEntry.h"

/// The assets in which content entries are authored. A new kind is declared beside its value type and registered:
///
///     struct CameraEntryAsset final : ContentEntryAsset<CameraEntry> {
///         REFLECT(CameraEntryAsset, (ContentEntryAsset<CameraEntry>))
///     };
namespace Infrastructure {

class ContentAsset : public Engine::Asset {
public:
    /// Null where it holds none.
    [[nodiscard]] virtual const IContentEntry* BaseContentEntry() const = 0;

    /// The type of the held value; null where it holds none.
    [[nodiscard]] const std::type_info* EntryType() const {
        const IContentEntry* entry = BaseContentEntry();
        return entry ? &entry->ValueType() : nullptr;
    }

    REFLECT(ContentAsset, (Engine::Asset))
};

/// Holds an entry with an id: `"entry": { "id": "Main", "value": { … } }`. An id left out is the asset's name.
template <class T>
class ContentEntryAsset : public ContentAsset {
public:
    [[nodiscard]] const T& Entry() const { return _entry.Value(); }
    [[nodiscard]] const std::string& Id() const { return _entry.id; }
    [[nodiscard]] const IContentEntry* BaseContentEntry() const override { return &_entry; }

    void OnAfterDeserialize() {
        if (_entry.id.empty()) _entry.id = Name();
    }

private:
    IdentifiableContentEntry<T> _entry;

    REFLECT(ContentEntryAsset, (ContentAsset), _entry)
};

/// Holds the single entry of a type, unless that is left out: `"entry": { "value": { … } }`.
template <class T, class Base = ContentAsset>
class SingleContentEntryAsset : public Base {
public:
    [[nodiscard]] const T& Entry() const { return Require(_entry, "content entry").Value(); }
    [[nodiscard]] const IContentEntry* BaseContentEntry() const override { return _entry ? &*_entry : nullptr; }

private:
    std::optional<SingleContentEntry<T>> _entry;

    REFLECT(SingleContentEntryAsset, (Base), _entry)
};

/// Lists assets whose entries are registered at start-up. Every database in a folder named "database" is found.
class ContentDatabaseAsset : public ContentAsset {
public:
    /// Each is a key, or written in place. Of a database among them only its own entry counts, not its list.
    std::vector<std::shared_ptr<const ContentAsset>> assets;

    [[nodiscard]] const IContentEntry* BaseContentEntry() const override { return nullptr; }

    REFLECT(ContentDatabaseAsset, (ContentAsset), assets)
};

/// A database with a single entry of its own.
template <class T>
using ContentDatabaseAssetOf = SingleContentEntryAsset<T, ContentDatabaseAsset>;

/// The database for entries that belong to no one service.
struct GenericDatabaseAsset final : ContentDatabaseAsset {
    REFLECT(GenericDatabaseAsset, (ContentDatabaseAsset))
};

}  // namespace Infrastructure
