#pragma once

#include "engine/scene/Component.h"
#include "runtime/core/Math.h"

namespace Engine {
class Light;
class Texture;
}  // namespace Engine

namespace GameLogic {

/// Sends a place's atmosphere to all shaders in every frame. "shaders/Common.glsl" says what each value does.
class RenderController final : public Engine::Component {
public:
    Engine::Handle<Engine::Light> mainLightObj;
    Color fogColor = Color::White();
    float giIntensity = 1;
    float saturation = 1;
    float fogAmount = 1.3f;
    Vec4 offsetFog;
    Vec4 smoothnessFog;
    Vec4 rimPosition;
    Color rimColor = Color::White();
    Vec4 glowPosition;
    const Engine::Texture* noiseMap = nullptr;
    /// On waking it takes over the light of the controller before it.
    bool inheritLightObj = true;

    /// The one enabled last, even if it has been disabled since; null once that is destroyed.
    [[nodiscard]] static RenderController* Instance();

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    REFLECT(RenderController, (Engine::Component), mainLightObj, fogColor, giIntensity, saturation, fogAmount,
            offsetFog, smoothnessFog, rimPosition, rimColor, glowPosition, noiseMap, inheritLightObj)
};

}  // namespace GameLogic
