/*
 * Adds the graphic components to the reflected types of the engine module, once the core interface
 * types have been registered.
 */
#include "engine/ui/graphics/RegisterTypes.h"

#include "engine/ui/core/RegisterTypes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "engine/ui/graphics/RawImage.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterUIGraphicsTypes() {
    RegisterUICoreTypes();
    TypeModule("Engine").Add<Image, Label, LocalizedLabel, RawImage>("Engine");
}

}  // namespace Engine
