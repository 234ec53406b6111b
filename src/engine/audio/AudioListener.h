#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears for spatial sounds. Of several, the one enabled last counts; with none, the ears are at the origin.
class AudioListener final : public Component {
public:
    /// Null when none is active and enabled.
    [[nodiscard]] static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECT(AudioListener, (Component))
};

}  // namespace Engine
