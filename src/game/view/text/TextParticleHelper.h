#pragma once

#include "game/view/text/TextParticleConfig.h"

namespace GameLogic {

/// A particle system that shows short texts. All who use one template share a single copy of it.
class TextParticleHelper final : public Engine::Component {
public:
    const TextParticleConfig* config = nullptr;
    Engine::Handle<Engine::ParticleSystem> textParticle;

    /// Made in the active scene on first use, and again once it has been destroyed.
    [[nodiscard]] static TextParticleHelper& GetInstance(const TextParticleHelper& helperTemplate);

    void SpawnParticle(std::string_view message, Vec3 position, Color color, float size) const;
    void SpawnParticle(std::string_view message, Vec3 position, float size) const;
    // At its own position.
    void SpawnParticle(std::string_view message, Color color, float size) const;
    void SpawnParticle(std::string_view message, float size) const;

private:
    void Awake() override;

    REFLECT(TextParticleHelper, (Engine::Component), config, textParticle)
};

}  // namespace GameLogic
