/*
 * Gives each template one live particle system and forwards texts to its config, which does the
 * spawning. Awake prepares the renderer with the config's material and the vertex streams,
 * including the two that the config fills. The overloads without a position use the helper's own.
 */
#include "game/view/text/TextParticleHelper.h"

#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/scene/Instantiate.h"
#include "runtime/core/Static.h"

using namespace Engine;

namespace GameLogic {

TextParticleHelper& TextParticleHelper::GetInstance(const TextParticleHelper& helperTemplate) {
    using TemplateToInstance = std::unordered_map<Handle<const TextParticleHelper>, Handle<TextParticleHelper>>;
    // A new template gets an empty handle here. The reference stays valid even if the map grows,
    // so the line below can store the copy through it.
    Handle<TextParticleHelper>& instance = Static<TemplateToInstance>()[&helperTemplate];
    if (!instance) instance = Instantiate(helperTemplate);
    return *instance;
}

void TextParticleHelper::SpawnParticle(std::string_view message, Vec3 position, Color color, float size) const {
    Require(config, "text config").SpawnParticle(*textParticle, message, position, color, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, Vec3 position, float size) const {
    Require(config, "text config").SpawnParticle(*textParticle, message, position, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, Color color, float size) const {
    SpawnParticle(message, GetTransform().Position(), color, size);
}

void TextParticleHelper::SpawnParticle(std::string_view message, float size) const {
    SpawnParticle(message, GetTransform().Position(), size);
}

void TextParticleHelper::Awake() {
    ParticleSystemRenderer& renderer = textParticle->GetRenderer();
    renderer.material = Require(config, "text config").material;
    using enum ParticleVertexStream;
    // Streams that the renderer already lists are skipped, so none is added twice; missing ones
    // are appended in this order.
    for (const ParticleVertexStream stream : {UV2, Custom1, Custom2}) {
        if (std::ranges::count(renderer.vertexStreams, stream) == 0) renderer.vertexStreams.push_back(stream);
    }
}

}  // namespace GameLogic
