#pragma once

namespace Engine {
class Camera;
}

/// The cameras that draw into the interface's textures. Each stands apart from the others, so none sees another's
/// object. Up to three are kept idle.
namespace Infrastructure::UICameraPool {

/// It comes disabled, and without a target.
[[nodiscard]] Engine::Camera& Get();
void Release(Engine::Camera& camera);

}  // namespace Infrastructure::UICameraPool
