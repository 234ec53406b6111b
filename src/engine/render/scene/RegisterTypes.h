#pragma once

namespace Engine {

void RegisterRenderSceneTypes();

}  // namespace Engine
