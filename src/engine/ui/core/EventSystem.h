#pragma once

namespace Engine {

class SceneObject;

/// Turns the frame's input into the events of `PointerEvents.h`. It takes nothing away from `Input`.
/// What a handler throws is logged.
namespace EventSystem {

/// The object that was pressed or focused last, or null.
[[nodiscard]] SceneObject* Selected();
void Select(SceneObject* object);

/// Runs in every frame's pointer phase, from the first canvas on.
void ProcessInput();

}  // namespace EventSystem
}  // namespace Engine
