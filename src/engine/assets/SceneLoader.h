#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

/// Loads the scene NAME from "scenes/NAME.scene.json". A missing or broken file throws, and unloads nothing.
namespace Engine::SceneLoader {

Scene& Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
/// Loads it in a later frame, whether or not the task is kept. Its objects have woken, but not started, by the end.
Task<Handle<Scene>> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

}  // namespace Engine::SceneLoader
