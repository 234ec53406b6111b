/*
 * Fills a scene with 2,000 copies of a three-part model, seen by one camera from above, and
 * returns what the offscreen display's Draw reports. The display and camera are set up first, then
 * the model is built, copied and hidden before the single draw.
 */
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RegisterTypes.h"
#include "engine/scene/Instantiate.h"
#include "runtime/core/Random.h"
#include "support/Bench.h"
#include "support/render/OffscreenDisplay.h"

using namespace Engine;

namespace {

constexpr int COLUMNS = 40;
constexpr int ROWS = 50;

SceneObject& MakeModel() {
    SceneObject& model = SceneObject::Create("Mob");
    float height = 0;
    for (const Primitive part : {Primitive::Box, Primitive::Sphere, Primitive::Cone}) {
        auto& renderer = SceneObject::Create("Part", &model.GetTransform()).AddComponent<MeshRenderer>();
        renderer.mesh = part;
        // The post-increment stacks the parts at heights 0, 1 and 2.
        renderer.GetTransform().SetLocalPosition({0, height++, 0});
    }
    return model;
}

double HordeDraws() {
    RegisterRenderSceneTypes();
    OffscreenDisplay display({540, 960});
    Transform& eye = SceneObject::Create("Camera").AddComponent<Camera>().GetTransform();
    eye.SetPosition({COLUMNS / 2, 70, -10});
    eye.LookAt({COLUMNS / 2, 0, ROWS / 2});

    SceneObject& model = MakeModel();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        // The remainder gives the column and the quotient the row: mob 85 stands at x = 5, z = 2.
        const SceneObject& mob = Instantiate(model, {.position = Vec3(i % COLUMNS, 0, i / COLUMNS)});
        // Drawn once per mob and set on all its parts, so the material values vary across the
        // crowd.
        const Color damage{1, Random::Shared().Value(), 0, 0.5f};
        for (Renderer* part : mob.GetComponentsInChildren<Renderer>()) {
            part->material.SetColor(Material::DAMAGE_COLOR, damage);
        }
    }
    // Hidden after the copying, so that the copies come from an active model and the model itself
    // is not drawn.
    model.SetActive(false);
    return display.Draw();
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"render/draws", 10, HordeDraws}});
}
