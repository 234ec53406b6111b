#pragma once

namespace Engine {

void RegisterAssetsTypes();

}  // namespace Engine
