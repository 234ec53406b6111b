#pragma once

#include <string_view>

#include "runtime/core/Delegate.h"
#include "runtime/core/Enum.h"

namespace Infrastructure {

/// Each is named like its scene.
enum class SceneType { AuthScene, MainScene, EmptySubScene };
REFLECT_ENUM(SceneType, AuthScene, MainScene, EmptySubScene)

/// Loads and unloads the game's scenes. The callback runs when that is done: inside the call when there is nothing to
/// do, and never when the load fails, which is logged.
namespace GameSceneManager {

/// A scene with this in its name is loaded on top of the others; any other replaces them all.
inline constexpr std::string_view SUB_SCENE_SUFFIX = "SubScene";

/// A scene that is already loaded is not made active.
void LoadSceneAsync(SceneType sceneType, Action callback = {}, bool activate = true);
void UnLoadSceneAsync(SceneType sceneType, Action callback = {});

}  // namespace GameSceneManager
}  // namespace Infrastructure
