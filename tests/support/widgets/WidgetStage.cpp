/*
 * Sets up the services that widgets reach through static access, then builds templates and content
 * for them from JSON. The constructor registers the types and installs the loader and the texts
 * before it loads the canvas, which is the parent of whatever Build creates. InstallEntries is a
 * separate step, for widgets that also need content or layers.
 */
#include "support/widgets/WidgetStage.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/localization/Translations.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ClientContentConfigurer.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "infrastructure/ui/roots/UILayers.h"

using namespace Engine;
using namespace Infrastructure;

namespace {

constexpr const char* ENTRIES_KEY = "StageEntries";

class StageConfigurer final : public ClientContentConfigurer {
public:
    explicit StageConfigurer(std::vector<std::string> keys) : _keys(std::move(keys)) {}

    // The databases load only when the content manager initializes, so their files must be written
    // by then.
    Task<ContentEntries> ConfigureAsync(CancellationToken) override {
        std::vector<const ContentDatabaseAsset*> databases;
        for (const std::string& key : _keys) databases.push_back(&Content::Load<ContentDatabaseAsset>(key));
        co_return Configurer(databases);
    }

private:
    std::vector<std::string> _keys;
};

}  // namespace

WidgetStage::WidgetStage() : assets(std::make_shared<AssetManagementSystem>()) {
    RegisterUIWidgetControlsTypes();
    RegisterUIRootsTypes();
    AssetLoader::Initialize(assets);
    Translations::SetLanguage("English");
    Localization::Initialize(std::make_shared<LocalizationManagement>());
    _canvas = ui.Load(R"({"RectTransform": {}, "Canvas": {}})");
}

WidgetStage::~WidgetStage() {
    // Runs before the members are destroyed, so the widgets still have the engine and the assets
    // while they are disposed.
    for (const auto& widget : _widgets) widget->Dispose();
}

SceneObject& WidgetStage::Build(std::string_view json) {
    // The count gives each template a key of its own: Built1, then Built2.
    const std::string key = fmt::format("Built{}", ++_buildCount);
    engine.WriteContent("Rect.template.json", R"({"RectTransform": {}})");
    // Swaps the opening brace for one with the include: {"Canvas": {}} becomes {"include": "Rect",
    // "Canvas": {}}. So the JSON must start with its brace, without a space before it, and have at
    // least one member.
    engine.WriteContent(key + ".template.json", fmt::format(R"({{"include": "Rect", {})", json.substr(1)));
    return Instantiate(Content::Load<Template>(key).Root(), &_canvas->GetTransform());
}

void WidgetStage::InstallEntries(std::string_view assetsJson, std::vector<std::string> databaseKeys) {
    engine.WriteContent(fmt::format("{}.json", ENTRIES_KEY),
                        fmt::format(R"({{"$type": "GenericDatabaseAsset", "assets": {}}})", assetsJson));
    databaseKeys.emplace_back(ENTRIES_KEY);
    const auto content = std::make_shared<ContentManagementSystem>(std::make_shared<StageConfigurer>(databaseKeys));
    // Waits for the entries, so that the manager is installed only after it has loaded them.
    engine.Await(content->InitializeAsync());
    ContentManager::Initialize(content);
    UILayers::Initialize(std::make_shared<UILayersManagement>());
}
