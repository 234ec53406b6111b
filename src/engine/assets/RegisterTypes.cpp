/*
 * Makes the scene and asset types known to reflection, then ties file extensions to importers. Run
 * it before loading any of these kinds of file; `AddImporter` ignores a pair it already has.
 */
#include "engine/assets/RegisterTypes.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {
namespace {

using namespace Internal;

AssetDraft DraftTemplate(const ContentFile& file, const std::string&) {
    return TemplateBuilder::Draft(file);
}

std::shared_ptr<Asset> ImportText(const ContentFile& file) {
    const auto asset = std::make_shared<TextAsset>();
    asset->text = File::ReadAllText(file.path);
    return asset;
}

}  // namespace

void RegisterAssetsTypes() {
    RegisterSceneTypes();
    TypeModule("Engine").Add<Template, TextAsset>("Engine");

    ContentLibrary& library = ContentLibrary::Instance();
    // These three hand over drafts, whose assets can be stored before they are complete. The text
    // importers below return a finished asset.
    library.AddImporter(std::string(DATA_EXTENSION), typeid(Asset), DataAssets::Draft);
    library.AddImporter(std::string(TEMPLATE_EXTENSION), typeid(Template), DraftTemplate);
    library.AddImporter(std::string(SCENE_EXTENSION), typeid(Template), DraftTemplate);
    Content::RegisterImporter<TextAsset>(".txt", ImportText);
    // An extension runs from the first dot of the name, so "a.raw.json" does not count as ".json"
    // and is kept as plain text, unparsed.
    Content::RegisterImporter<TextAsset>(".raw.json", ImportText);
}

}  // namespace Engine
