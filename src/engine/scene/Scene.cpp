/*
 * Keeps the list of loaded scenes, the active one and a separate scene for the kept objects, and
 * leaves building and destroying to `Lifecycle`. Loading lists the new scene, fills it with
 * copies, wakes them and then raises the event; unloading takes the scene off the list, destroys
 * it and then raises its own. The scene of the kept objects is never listed, so `Unload` ignores
 * it and `SetActive` rejects it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/TreeCopier.h"
#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace Engine::Scenes {
namespace {

using Internal::Lifecycle;

constexpr int NO_BUILD_INDEX = -1;

struct SceneList {
    std::vector<Handle<Scene>> loaded;
    Handle<Scene> active;
    Handle<Scene> kept;
    Event<Scene&> loadedEvent;
    Event<Scene&> unloadedEvent;
    TaskScope unloads;
};

SceneList& List() {
    return Static<SceneList>();
}

Scene& Add(std::string name, int buildIndex) {
    Scene& scene = Lifecycle::CreateScene(std::move(name), buildIndex);
    List().loaded.emplace_back(scene);
    return scene;
}

bool IsListed(const Scene& scene) {
    return std::ranges::find(List().loaded, &scene, &Handle<Scene>::Get) != List().loaded.end();
}

Task<> UnloadNextFrame(Handle<Scene> scene) {
    co_await NextFrame();
    // Tested after the wait, since the scene may have been unloaded in the meantime.
    if (scene) Unload(*scene);
}

}  // namespace

Scene& Active() {
    SceneList& list = List();
    // The choice is made on demand: unloading the active scene only clears the handle, and the
    // next call here settles on the first scene left or on a new one.
    if (!list.active) {
        const std::vector<Scene*> all = All();
        list.active = all.empty() ? &Create("Untitled") : all.front();
    }
    return *list.active;
}

void SetActive(Scene& scene) {
    if (!IsListed(scene)) throw ArgumentException("Scene [ " + scene.Name() + " ] is not loaded.", "scene");
    List().active = scene;
}

std::vector<Scene*> All() {
    std::vector<Scene*> all(List().loaded.begin(), List().loaded.end());
    // The handle of a scene that no longer exists converts to null.
    std::erase(all, nullptr);
    return all;
}

Scene* Find(std::string_view name) {
    const std::vector<Scene*> all = All();
    const auto found = std::ranges::find(all, name, &Scene::Name);
    return found == all.end() ? nullptr : *found;
}

bool IsLoaded(std::string_view name) {
    return Find(name) != nullptr;
}

Scene& Create(std::string name) {
    return Add(std::move(name), NO_BUILD_INDEX);
}

Scene& Load(std::string name, int buildIndex, const SceneObject& contents, LoadSceneMode mode) {
    // Taken before the new scene is listed, or `Single` would unload that one as well.
    const std::vector<Scene*> others = All();
    Scene& scene = Add(std::move(name), buildIndex);
    if (mode == LoadSceneMode::Single) {
        // Active first, so that what the old scenes create as they go has a place.
        SetActive(scene);
        // A callback may already have unloaded one of these; its memory lasts until the frame
        // ends, and `Unload` returns early for what is not listed.
        for (Scene* other : others) Unload(*other);
    }
    Lifecycle::Activate(Internal::TreeCopier().Copy(contents.GetTransform().Children(), {.scene = &scene}));
    RaiseCatching(Loaded(), scene);
    return scene;
}

void Unload(Scene& scene) {
    if (!IsListed(scene)) return;
    // Off the list before any callback runs, so that a nested `Unload` of the same scene does
    // nothing and `Active` no longer returns it.
    std::erase(List().loaded, Handle(&scene));
    if (List().active == &scene) List().active = nullptr;
    Lifecycle::DestroyScene(scene);
    RaiseCatching(Unloaded(), scene);
}

Task<> UnloadAsync(Handle<Scene> scene) {
    return List().unloads.Bind(UnloadNextFrame(scene));
}

void UnloadEverything() {
    // The kept objects go last, since the others may need them to the end. Callbacks may create more of either.
    while (!All().empty() || List().kept) {
        while (!All().empty()) Unload(*All().back());
        // Taken out first, so that an object which a callback keeps goes to a fresh scene, and the
        // outer loop then destroys that too.
        if (Scene* kept = std::exchange(List().kept, nullptr)) Lifecycle::DestroyScene(*kept);
    }
}

void MoveObject(SceneObject& object, Scene& scene) {
    Lifecycle::Move(object.GetTransform(), {.scene = &scene}, true);
}

void KeepAcrossLoads(SceneObject& object) {
    // Made without `Add`, which keeps it out of `All` and `Find`.
    if (!List().kept) List().kept = Lifecycle::CreateScene("Kept", NO_BUILD_INDEX);
    MoveObject(object, *List().kept);
}

Event<Scene&>& Loaded() {
    return List().loadedEvent;
}

Event<Scene&>& Unloaded() {
    return List().unloadedEvent;
}

std::vector<Transform*> AllRoots() {
    std::vector<Scene*> scenes = All();
    if (List().kept) scenes.push_back(List().kept);
    std::vector<Transform*> roots;
    for (const Scene* scene : scenes) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

}  // namespace Engine::Scenes
