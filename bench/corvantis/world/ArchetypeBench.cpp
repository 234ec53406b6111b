/*
 * Measures walking and looking up the Motion components of 10,000 entities in an archetype store,
 * against a plain vector for the walk and an unordered_map for the lookups. MovingWorld sets up
 * the store that both measurements reach through Archetype<Motion>::Instance(), so a world has to
 * be built first and outlive the use of the store. Repeated wraps each side in the same loop,
 * which keeps its overhead equal.
 */
#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntityWorld.h"
#include "support/Bench.h"

using namespace Corvantis;

namespace {

constexpr int COUNT = 10'000;
/// Enough of them that the clock's own cost does not show.
constexpr int REPEATS = 20;

struct Motion {
    float x = 0;
    float y = 0;
    float speedX = 1;
    float speedY = 2;

    void Advance(float deltaTime) {
        x += speedX * deltaTime;
        y += speedY * deltaTime;
    }
};

struct MovingWorld : EntityWorld {
    MovingWorld() {
        SetEntitiesCapacity(COUNT);
        Initialize();
        ArchetypesStateExt::RegisterArchetype<Motion>(512);
        // Get is called for its effect on the new entity, and the Motion that it returns is not
        // needed here.
        for (int i = 0; i < COUNT; ++i) ArchetypesStateExt::Get<Motion>(entities.emplace_back(Entity::Create()));
    }

    std::vector<Entity> entities;
};

template <class Pass>
std::function<void()> Repeated(Pass pass) {
    return [pass] {
        for (int repeat = 0; repeat < REPEATS; ++repeat) {
            pass();
            // Makes the compiler treat memory as read and written after each pass, so that it
            // cannot merge the writes of several passes.
            benchmark::ClobberMemory();
        }
    };
}

double MeasureIterate() {
    const MovingWorld world;
    Archetype<Motion>& store = *Archetype<Motion>::Instance();
    std::vector<Motion> baseline(COUNT);
    return Bench::Ratio(Repeated([&] {
                            for (auto& element : store) element.value.Advance(0.02f);
                        }),
                        Repeated([&] {
                            for (Motion& motion : baseline) motion.Advance(0.02f);
                        }));
}

double MeasureGet() {
    MovingWorld world;
    const Archetype<Motion>& store = *Archetype<Motion>::Instance();
    std::unordered_map<Entity, Motion> baseline;
    for (const Entity entity : world.entities) baseline[entity] = {};
    // Shuffled after both containers are filled, so that lookups do not follow the order of
    // creation. The fixed seed gives the same order in each run.
    std::ranges::shuffle(world.entities, std::mt19937(1));

    const auto readAll = [&](auto read) {
        return Repeated([&, read] {
            for (const Entity entity : world.entities) benchmark::DoNotOptimize(float{read(entity).speedX});
        });
    };
    // The explicit reference return avoids copying a whole Motion on either side; readAll then
    // copies one float from it.
    return Bench::Ratio(readAll([&](Entity entity) -> auto& { return store.ReadElement(entity); }),
                        readAll([&](Entity entity) -> auto& { return baseline.find(entity)->second; }));
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"archetype/iterate", 1.5, MeasureIterate}, {"archetype/get", 0.7, MeasureGet}});
}
