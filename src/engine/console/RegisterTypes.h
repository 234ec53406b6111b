#pragma once

namespace Engine {

void RegisterConsoleTypes();

}  // namespace Engine
