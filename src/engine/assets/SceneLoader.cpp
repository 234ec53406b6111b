/*
 * Turns a scene name into a path, loads that file as a template and hands its root to
 * `Scenes::Load`. The asynchronous form waits for its turn, then calls the same function from a
 * task bound to a static scope.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/assets/Template.h"
#include "runtime/core/Static.h"

namespace Engine::SceneLoader {
namespace {

struct PendingLoads {
    TaskScope tasks;
};

Task<Handle<Scene>> LoadInTurn(std::string name, LoadSceneMode mode) {
    co_await Assets::WaitForTurn(name);
    co_return Load(name, mode);
}

}  // namespace

Scene& Load(std::string_view name, LoadSceneMode mode) {
    const std::string path = "scenes/" + std::string(name) + std::string(Internal::SCENE_EXTENSION);
    const auto& contents = Content::Load<Template>(path);
    const std::vector<ContentFile> files = Content::Files("scenes");
    // The file's position in the list for "scenes", so 0 for the first.
    const auto buildIndex = std::ranges::find(files, path, &ContentFile::relativePath) - files.begin();
    return Scenes::Load(std::string(name), static_cast<int>(buildIndex), contents.Root(), mode);
}

Task<Handle<Scene>> LoadAsync(std::string name, LoadSceneMode mode) {
    return Static<PendingLoads>().tasks.Bind(LoadInTurn(std::move(name), mode));
}

}  // namespace Engine::SceneLoader
