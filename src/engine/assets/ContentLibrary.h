#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentIndex.h"
#include "runtime/reflection/Json.h"

namespace Engine::Internal {

inline constexpr std::string_view DATA_EXTENSION = ".json";
inline constexpr std::string_view TEMPLATE_EXTENSION = ".template.json";
inline constexpr std::string_view SCENE_EXTENSION = ".scene.json";

/// A key parted at its "#": the file, and the asset or node within it.
struct KeyParts {
    std::string file;
    std::string member;

    [[nodiscard]] static KeyParts Of(std::string_view key);
};

/// An asset that exists, so that others can refer to it, and the step that fills it in. That is how cycles load.
struct AssetDraft {
    std::shared_ptr<Asset> asset;
    std::function<void()> complete;
};

/// Finds the importer for a key, and keeps what has been loaded.
class ContentLibrary {
public:
    using Drafter = std::function<AssetDraft(const ContentFile& file, const std::string& member)>;

    [[nodiscard]] static ContentLibrary& Instance();

    [[nodiscard]] ContentIndex& Index() { return _index; }

    void AddImporter(std::string extension, const std::type_info& type, Drafter draft);

    /// The whole keys that a key may stand for: itself if it is one, or else those that end in it.
    [[nodiscard]] std::vector<std::string> Complete(std::string_view key);
    /// By whole key. `wanted` only chooses among files and importers: the caller checks what it gets.
    [[nodiscard]] std::shared_ptr<Asset> Load(std::string_view key, const std::type_info& wanted);
    /// All the assets of a file; none without an importer.
    [[nodiscard]] std::vector<std::shared_ptr<Asset>> LoadAll(const ContentFile& file);

    /// Parses a file once, however many assets or includes it serves.
    [[nodiscard]] const Json& Parse(const ContentFile& file);

private:
    struct Importer {
        std::string extension;
        const std::type_info* type;
        Drafter draft;
    };

    std::shared_ptr<Asset> Import(const ContentFile& file, const Importer& importer, const std::string& member);
    std::shared_ptr<Asset> LoadOnce(const std::string& id, const std::string& key,
                                    const std::function<AssetDraft()>& draft);

    ContentIndex _index;
    std::vector<Importer> _importers;
    std::map<std::string, Json> _parsed;
    /// Null while its draft is being made.
    std::map<std::string, std::shared_ptr<Asset>> _loaded;
    /// The ids in `_loaded`, oldest first. A failed load takes back all that came after it, which may refer to it.
    std::vector<std::string> _loadOrder;
};

}  // namespace Engine::Internal
