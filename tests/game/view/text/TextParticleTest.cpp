/*
 * Checks how a text is packed into the custom data of a single particle, and that the helper that
 * owns the particle system is shared until it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "game/view/text/RegisterTypes.h"
#include "game/view/text/TextParticleHelper.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace GameLogic;

TEST(TextParticle, PacksCellsAndLengthIntoOneParticle) {
    const EngineHarness engine;
    TextParticleConfig config;
    config.symbols = "0123456789aЖ1";
    config.forceLowerInvariant = true;
    auto& system = SceneObject::Create().AddComponent<ParticleSystem>();
    const struct {
        std::string text;
        float firstCells;
        int length;
    } cases[] = {{"", 0, 0}, {"123", 192939, 3}, {"Aж?", 81800, 3}, {std::string(30, '9'), 999999, 23}};

    for (const auto& [text, firstCells, length] : cases) {
        config.SpawnParticle(system, text, {}, 2);
        const Particle& particle = system.Particles().back();
        EXPECT_EQ(particle.customData[0].x, firstCells) << text;
        EXPECT_EQ(std::fmod(particle.customData[1].w, 100), length) << text;
        EXPECT_EQ(particle.startSize, Vec3(2 * length, 2, 2)) << text;
    }
    EXPECT_EQ(system.Particles()[1].customData[0].x, 192939) << "later texts leave earlier ones alone";
}

TEST(TextParticle, SharesOneReadySystemUntilItIsDestroyed) {
    const EngineHarness engine;
    RegisterParticleTextTypes();
    const auto& source = *Content::Load<Template>("views/numbers/DamageNumbers").GetComponent<TextParticleHelper>();
    const Handle<TextParticleHelper> first = TextParticleHelper::GetInstance(source);
    EXPECT_EQ(&TextParticleHelper::GetInstance(source), first.Get());
    // The second custom vector carries the text's length and its later cells, so the renderer must
    // pass it on to the shader.
    EXPECT_EQ(first->textParticle->GetRenderer().vertexStreams.back(), ParticleVertexStream::Custom2);

    // After this the remembered instance is dead, and GetInstance has to make a new one instead of
    // returning it.
    DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(TextParticleHelper::GetInstance(source).IsActiveAndEnabled());
}
