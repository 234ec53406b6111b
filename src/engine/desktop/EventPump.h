#pragma once

namespace Engine {

class Window;

/// Hands all that the system has sent since the last call to `Input`, `Screen` and `Application`.
void PumpEvents(const Window& window);

}  // namespace Engine
