#pragma once

namespace Engine {

void RegisterUILayoutTypes();

}  // namespace Engine
