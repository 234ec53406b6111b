#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

class ShaderValues;

/// The sun, shining along its object's +z, and the ambient light that goes with it.
/// The one enabled last lights everything; with none, a sun of these defaults stands high behind the left shoulder.
class Light final : public Component {
public:
    static constexpr Color DEFAULT_COLOR{0.5f, 0.47f, 0.4f, 1};
    static constexpr Color DEFAULT_SKY{0.66f, 0.68f, 0.74f, 1};
    static constexpr Color DEFAULT_GROUND{0.48f, 0.46f, 0.56f, 1};

    Color color = DEFAULT_COLOR;
    float intensity = 1;
    /// The ambient light on faces that look up, and on those that look down.
    Color skyColor = DEFAULT_SKY;
    Color groundColor = DEFAULT_GROUND;

    /// Sets the light's uniforms.
    static void WriteCurrent(ShaderValues& values);

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Light, (Component), color, intensity, skyColor, groundColor)
};

}  // namespace Engine
