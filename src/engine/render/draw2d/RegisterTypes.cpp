/*
 * Registers the texture types for reflection, after the asset types, and the importers that make
 * sprites from files.
 */
#include "engine/render/draw2d/RegisterTypes.h"

#include "engine/assets/Content.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/render/draw2d/GlyphSheet.h"
#include "engine/render/draw2d/Sprite.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterDraw2DTypes() {
    RegisterAssetsTypes();
    TypeModule("Engine").Add<Texture, Sprite, GlyphSheet>("Engine");

    // The constructor decides the kind: SVG text is kept as a vector, while a PNG is decoded to
    // pixels at once.
    Content::RegisterImporter<Sprite>(
        ".svg", [](const ContentFile& file) { return std::make_shared<Sprite>(File::ReadAllText(file.path)); });
    Content::RegisterImporter<Sprite>(".png", [](const ContentFile& file) {
        return std::make_shared<Sprite>(Bitmap::FromPng(AsText(File::ReadAllBytes(file.path))));
    });
}

}  // namespace Engine
