/*
 * Makes a finite plane look endless: each late update puts it at the camera's point and shifts its
 * texture by the same distance. Without a camera view in service it stays where it is.
 */
#include "game/view/entities/GroundViewHelper.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/view/entities/CameraView.h"

using namespace Corvantis;
using namespace Engine;

namespace GameLogic {

void GroundViewHelper::Awake() {
    _renderer = Require(GetComponent<Renderer>(), "renderer of the ground");
    _tiling = _renderer->material.TextureScale(Shader::MAIN_TEXTURE);
    ServiceLocator<GroundViewHelper>::Register(this);
}

void GroundViewHelper::OnDestroy() {
    ServiceLocator<GroundViewHelper>::UnRegister(this);
}

void GroundViewHelper::LateUpdate() {
    const CameraView* camera = ServiceLocator<CameraView>::Instance();
    if (!camera) return;

    const Vec3 point = camera->CameraPoint().Position();
    const Vec3 size = GetTransform().LocalScale();
    GetTransform().SetPosition(point);
    // Converts world distance to texture repeats: with tiling 10 on a size of 50, moving 5 units
    // shifts by 1.
    _renderer->material.SetTextureOffset(Shader::MAIN_TEXTURE, Vec2(point.x, point.z) * _tiling / Vec2(size.x, size.z));
}

}  // namespace GameLogic
