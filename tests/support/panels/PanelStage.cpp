#include "support/panels/PanelStage.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ClientContentConfigurer.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/roots/UILayers.h"

using namespace Infrastructure;

PanelStage::PanelStage() {
    const Path layers = "ui/layers";
    std::filesystem::create_directories(_root.GetPath() / layers);
    std::filesystem::copy(Engine::Content::Root() / layers, _root.GetPath() / layers,
                          std::filesystem::copy_options::recursive);
    Engine::Content::SetRoot(_root.GetPath());
}

PanelStage::~PanelStage() {
    // Lets go of the widgets that were disposed last.
    engine.Step();
}

void PanelStage::AddEntry(std::string_view assetType, const std::string& id, std::string_view component,
                          std::string_view layoutFields) {
    engine.WriteContent(fmt::format("Test_{}.template.json", id),
                        fmt::format(R"({{"Rect": {{}}, {}, "children": {{"Container": {{"Image": {{}}, "children": {{
                            "Close": {{"Rect": {{"size": 80}}, "Image": {{}}, "Button": {{}}}}}}}}}}}})",
                                    component));
    engine.WriteContent(fmt::format("database/{}.json", id),
                        fmt::format(R"({{"$type": "GenericDatabaseAsset", "assets": [{{"$type": "{0}", "entry": {{
                            "id": "{1}", "value": {{"layout": {{"layoutReference": "Test_{1}"{2}{3}}}}}}}}}]}})",
                                    assetType, id, layoutFields.empty() ? "" : ", ", layoutFields));
}

void PanelStage::Start() {
    AssetLoader::Initialize(std::make_shared<AssetManagementSystem>());
    const auto content = std::make_shared<ContentManagementSystem>(std::make_shared<ClientRuntimeContentConfigurer>());
    ContentManager::Initialize(content);
    engine.Await(content->InitializeAsync());
    UILayers::Initialize(std::make_shared<UILayersManagement>());
}

bool PanelStage::HoldsTemplate(const std::string& id) const {
    return Engine::Assets::ReferenceCount("Test_" + id) > 0;
}
