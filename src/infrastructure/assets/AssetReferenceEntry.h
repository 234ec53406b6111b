#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/assets/Content.h"
#include "runtime/reflection/Serializer.h"

/// How configs name the assets that are loaded only while they are needed. Entries are plain data and own nothing;
/// `AssetReferenceEntryExt` loads and releases through them. In content an entry is a key, or
/// `{ "assetReference": "icons/Gold", "releaseDelayMs": 2000 }`.
namespace Infrastructure {

/// Where entries are collected, they are told apart by their address.
class IAssetReferenceEntry {
public:
    virtual ~IAssetReferenceEntry() = default;

    /// The asset's key.
    [[nodiscard]] virtual const std::string& AssetReference() const = 0;
    /// The least time for which a released asset stays loaded.
    [[nodiscard]] virtual int ReleaseDelayMs() const { return 0; }
    /// What a preload asks for: one file can be loaded as several kinds of asset.
    [[nodiscard]] virtual Engine::AssetType PreloadType() const { return Engine::AssetType::Of<Engine::Asset>(); }

    [[nodiscard]] bool IsEmpty() const { return AssetReference().empty(); }
    explicit operator bool() const { return !IsEmpty(); }
};

/// The stored part of every entry.
class StoredReferenceEntry : public IAssetReferenceEntry {
public:
    StoredReferenceEntry() = default;
    explicit StoredReferenceEntry(std::string key, int releaseDelayMs = 0)
        : _assetReference(std::move(key)), _releaseDelayMs(releaseDelayMs) {}
    explicit StoredReferenceEntry(const IAssetReferenceEntry& entry)
        : StoredReferenceEntry(entry.AssetReference(), entry.ReleaseDelayMs()) {}

    [[nodiscard]] const std::string& AssetReference() const final { return _assetReference; }
    [[nodiscard]] int ReleaseDelayMs() const final { return _releaseDelayMs; }

    /// Refuses a key that names nothing.
    void Read(const Json& json, JsonReader& reader);
    [[nodiscard]] Json Write() const;

private:
    std::string _assetReference;
    int _releaseDelayMs = 0;

    REFLECT(StoredReferenceEntry, (), _assetReference, _releaseDelayMs)
};

template <class T = Engine::Asset>
class AssetReferenceEntry final : public StoredReferenceEntry {
public:
    using StoredReferenceEntry::StoredReferenceEntry;

    [[nodiscard]] Engine::AssetType PreloadType() const override { return Engine::AssetType::Of<T>(); }
};

/// Names a template that is loaded for the `T` on its root. `ComponentReferenceEntry<>` is the base of them all.
template <class T = void>
class ComponentReferenceEntry;

template <>
class ComponentReferenceEntry<void> : public StoredReferenceEntry {
public:
    using StoredReferenceEntry::StoredReferenceEntry;

    [[nodiscard]] Engine::AssetType PreloadType() const final;
};

template <class T>
class ComponentReferenceEntry final : public ComponentReferenceEntry<> {
public:
    using ComponentReferenceEntry<>::ComponentReferenceEntry;
};

/// Names all the assets that carry a label.
struct AssetLabelReferenceEntry {
    std::string assetLabelReference;

    REFLECT(AssetLabelReferenceEntry, (), assetLabelReference)
};

/// Names a built-in resource. In content it is just the path, and one that leads nowhere loads as null.
struct IResourceReferenceEntry {
    std::string path;
};

template <class T>
struct ResourceReferenceEntry : IResourceReferenceEntry {};

}  // namespace Infrastructure

template <std::derived_from<Infrastructure::StoredReferenceEntry> Entry>
struct Runtime::Serializer<Entry> {
    static void Read(Entry& entry, const Json& json, JsonReader& reader) { entry.Read(json, reader); }
    static Json Write(const Entry& entry, JsonWriter&) { return entry.Write(); }
    static void Copy(Entry& target, const Entry& source, CopyContext&) { target = source; }
};

template <class T>
struct Runtime::Serializer<Infrastructure::ResourceReferenceEntry<T>> {
    using Entry = Infrastructure::ResourceReferenceEntry<T>;

    static void Read(Entry& entry, const Json& json, JsonReader&) { entry.path = json.IsNull() ? "" : json.AsString(); }
    static Json Write(const Entry& entry, JsonWriter&) { return entry.path; }
};
