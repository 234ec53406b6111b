/*
 * Registers the UI core's types for content, after those of the render scene, and reads a rect's
 * JSON on top of the spec it already has.
 */
#include "engine/ui/core/RegisterTypes.h"

#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RegisterTypes.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/DesignFrame.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectMask.h"
#include "runtime/reflection/TypeOf.h"

void Runtime::Serializer<Engine::RectTransform>::Read(Engine::RectTransform& rect, const Json& json,
                                                      JsonReader& reader) {
    Engine::RectSpec spec = rect._spec;
    // Apply prefers width and height to `size`, so old ones would hide the new size. Those in the
    // same JSON are read afterwards and still win.
    if (json.Find("size")) spec.width = spec.height = std::nullopt;
    ReadValue(spec, json, reader);
    rect.Apply(spec);
}

namespace Engine {

void RegisterUICoreTypes() {
    RegisterRenderSceneTypes();
    TypeModule("Engine")
        .AddAs<RectTransform>("Rect")
        .Add<Canvas, CanvasGroup, DesignFrame, Graphic, GraphicRaycaster, RectMask>("Engine");
}

}  // namespace Engine
