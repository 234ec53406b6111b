#pragma once

namespace Engine {

void RegisterUIGraphicsTypes();

}  // namespace Engine
