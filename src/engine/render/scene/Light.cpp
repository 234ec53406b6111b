/*
 * Keeps the enabled lights in a shared list, in the order they were enabled, and writes the last
 * one's direction and colours to the shader values, or defaults when the list is empty.
 */
#include "engine/render/scene/Light.h"

#include "engine/render/gpu/ShaderValues.h"
#include "runtime/core/Static.h"

namespace Engine {

void Light::WriteCurrent(ShaderValues& values) {
    const auto& lights = Static<std::vector<Light*>>();
    const Light* light = lights.empty() ? nullptr : lights.back();
    // Points from the surface to the light, hence the minus.
    const Vec3 toLight = light ? -light->GetTransform().Forward() : glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));

    values.SetVector("_LightDirection", {toLight, 0});
    values.SetColor("_LightColor", light ? light->color * light->intensity : DEFAULT_COLOR);
    values.SetColor("_SkyColor", light ? light->skyColor : DEFAULT_SKY);
    values.SetColor("_GroundColor", light ? light->groundColor : DEFAULT_GROUND);
}

void Light::OnEnable() {
    Static<std::vector<Light*>>().push_back(this);
}

void Light::OnDisable() {
    std::erase(Static<std::vector<Light*>>(), this);
}

}  // namespace Engine
