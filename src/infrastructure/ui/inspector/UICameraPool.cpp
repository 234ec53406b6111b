/*
 * Lends out cameras from a static pool and takes them back. The policy gives each camera an object
 * of its own, hands it out disabled, and on its return deactivates the object and drops the
 * target. `Get` passes over handles whose cameras are gone.
 */
#include "infrastructure/ui/inspector/UICameraPool.h"

#include "corvantis/pooling/ObjectPool.h"
#include "engine/render/scene/Camera.h"
#include "generic/scene/ComponentExt.h"
#include "generic/scene/SceneHolder.h"
#include "infrastructure/ui/widgets/UIFactory.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"

namespace Infrastructure::UICameraPool {

using namespace Engine;

namespace {

constexpr int MAX_IDLE = 3;

class Policy final : public Corvantis::IObjectPoolPolicy<Handle<Camera>> {
public:
    Handle<Camera> Create() override {
        ++_count;
        SceneObject& object = SceneObject::Create(Text::Format(NAME_FORMAT, _count));
        // The first stands at (100, 100, 0) and the second at (100, 200, 0). `_count` does not
        // fall when a camera is destroyed, so no place is given twice.
        object.GetTransform().SetPosition(Vec3(1, _count, 0) * SPACING);
        Camera& camera = object.AddComponent<Camera>();
        Generic::SceneHolderExt::MoveTo(object, UIFactory::Scene());
        return camera;
    }

    void OnGet(Handle<Camera>& camera) override {
        // The camera may have been destroyed while idle; `Get` then asks again.
        if (!camera) return;
        // Without a target it would draw over the screen.
        camera->SetEnabled(false);
        camera->GetSceneObject().SetActive(true);
    }

    void OnRelease(Handle<Camera>& camera) override {
        camera->GetSceneObject().SetActive(false);
        // Otherwise the next user would get a camera that still has the last one's texture.
        camera->targetTexture = nullptr;
    }

    void OnDispose(Handle<Camera>& camera) override { Generic::ComponentExt::DestroyComponentSafe(camera); }

private:
    static constexpr const char* NAME_FORMAT = "UI Camera #{0} (pooled)";
    static constexpr float SPACING = 100;

    int _count = 0;
};

struct Pool : Corvantis::ObjectPool<Handle<Camera>> {
    Pool() : ObjectPool(std::make_shared<Policy>(), /*collectionCheck=*/false, /*capacity=*/0, MAX_IDLE) {}
};

}  // namespace

Camera& Get() {
    Handle<Camera> camera;
    // Idle ones go with the interface's scene.
    while (!camera) camera = Static<Pool>().Get();
    return *camera;
}

void Release(Camera& camera) {
    Static<Pool>().Release(camera);
}

}  // namespace Infrastructure::UICameraPool
