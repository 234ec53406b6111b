/*
 * Sets up a lasting fight of four heroes and 200 mobs and returns the mean number of allocations
 * per tick once it has warmed up.
 */
#include "game/battle/physics/Rotation.h"
#include "support/Bench.h"
#include "support/spells/SpellArena.h"

using namespace GameLogic;

namespace {

/// Four heroes with every standing spell, in a crowd that bites and spits.
double AllocationsPerTick() {
    constexpr int WARM_UP_TICKS = 3000;
    constexpr int TICKS = 1000;

    SpellArena arena;
    arena.isRecording = false;
    for (const Vec2 position : {Vec2(0.6f, 0.6f), Vec2(-0.6f, 0.6f), Vec2(-0.6f, -0.6f), Vec2(0.6f, -0.6f)}) {
        const Entity hero = arena.AddHero(position);
        for (const char* spell :
             {"Bolt", "Cleave", "Boomerang", "Mines", "Storm", "Meteor", "Orbit", "Seeker", "Beam", "Cluster"}) {
            arena.Cast(spell, hero);
        }
    }
    for (int i = 0; i < 200; ++i) {
        const auto n = static_cast<float>(i);
        // The square root spreads the mobs more evenly over the area than a linear radius would:
        // the distance is 2.5 for mob 0 and 9.5 for mob 100.
        const Entity mob = arena.AddPost(Rotation(n * 2.4f).ToDirection() * (2.5f + 0.7f * std::sqrt(n)));
        // Mobs 0, 10, 20 and so on spit, which makes 20 spitters and 180 biters.
        arena.Cast(i % 10 == 0 ? "mobs/Spit" : "mobs/Bite", mob);
    }

    // Keeps the allocations of set-up and early growth out of the count.
    arena.Step(WARM_UP_TICKS);
    const int64_t before = Bench::AllocationCount();
    arena.Step(TICKS);
    // The cast keeps the fraction: 50 allocations in 1,000 ticks give 0.05, where integer division
    // would give 0.
    return static_cast<double>(Bench::AllocationCount() - before) / TICKS;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"spells/allocations", 0.05, AllocationsPerTick}});
}
