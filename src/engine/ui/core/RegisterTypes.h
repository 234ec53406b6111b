#pragma once

namespace Engine {

void RegisterUICoreTypes();

}  // namespace Engine
