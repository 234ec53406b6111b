/*
 * Loads and unloads scenes by their enum names in detached coroutines, so the caller does not wait
 * and learns of the end through the callback.
 */
#include "infrastructure/app/GameSceneManager.h"

#include "engine/assets/SceneLoader.h"

namespace Infrastructure::GameSceneManager {

using namespace Engine;

namespace {

// Takes `name` and `callback` by value, since the coroutine outlives the call that started it.
Task<> Load(std::string name, Action callback, bool activate) {
    // `EmptySubScene` contains the suffix and is added; `MainScene` does not and replaces what is
    // loaded.
    const bool isSubScene = name.find(SUB_SCENE_SUFFIX) != name.npos;
    const Handle<Scene> scene =
        co_await SceneLoader::LoadAsync(name, isSubScene ? LoadSceneMode::Additive : LoadSceneMode::Single);
    // Done before the callback, which therefore already sees the new scene as active.
    if (activate) Scenes::SetActive(*scene);
    callback.TryInvoke();
}

Task<> Unload(Handle<Scene> scene, Action callback) {
    co_await Scenes::UnloadAsync(scene);
    callback.TryInvoke();
}

}  // namespace

void LoadSceneAsync(SceneType sceneType, Action callback, bool activate) {
    const std::string name = EnumName(sceneType);
    if (Scenes::IsLoaded(name)) return callback.TryInvoke();
    Detach(Load(name, std::move(callback), activate));
}

void UnLoadSceneAsync(SceneType sceneType, Action callback) {
    Scene* scene = Scenes::Find(EnumName(sceneType));
    if (!scene) return callback.TryInvoke();
    Detach(Unload(scene, std::move(callback)));
}

}  // namespace Infrastructure::GameSceneManager
