/*
 * Reads the particles of a full system, then edits and writes back those of a nearly empty one.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "generic/particles/ParticleExt.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
using namespace Generic;

TEST(ParticleExt, EditsOneSystemAfterAnotherThroughTheSharedBuffer) {
    const EngineHarness engine;
    auto& many = SceneObject::Create().AddComponent<ParticleSystem>();
    auto& few = SceneObject::Create().AddComponent<ParticleSystem>();
    for (int i = 0; i < 20; ++i) many.Emit();
    few.Emit();

    // The larger system is read first, so that entries left over from its 20 particles would show
    // up in the smaller one's count.
    EXPECT_EQ(EngineExt::GetParticles(many).Count(), 20);
    auto& particles = EngineExt::GetParticles(few);
    particles[0].rotation = 45;
    EngineExt::SetParticles(few, particles);
    ASSERT_EQ(few.ParticleCount(), 1);
    EXPECT_EQ(few.Particles()[0].rotation, 45);
}
