/*
 * Measures the game's physics in three ways: a crowd step against a bare crowd simulation, the
 * allocations of a tick, and how the cost of circle queries grows with the number of bodies. Crowd
 * steers its mobs and then runs the arena, timing just the run. Field is filled once and then
 * queried without moving. Crowds and fields place their bodies on the same kind of spiral.
 */
#include "game/battle/physics/CastExt.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "runtime/core/Random.h"
#include "support/Bench.h"
#include "support/crowd/BareCrowd.h"
#include "support/physics/Arena.h"

using namespace GameLogic;
using namespace GameLogic::PhysicsStatePartExt;
using namespace Generic::Float2MathExt;

namespace {

class Crowd {
public:
    Crowd() {
        for (int i = 0; i < BareCrowd::SIZE; ++i) _mobs.push_back(_arena.Spawn(BareCrowd::OnSpiral(i)));
        // Warming up here spares the measurements the crowd's first ticks, when it is still
        // settling and buffers may still grow.
        for (int i = 0; i < BareCrowd::WARM_UP_TICKS; ++i) Tick();
    }

    /// Returns the time of the physics group alone.
    double Tick() {
        for (const Entity mob : _mobs) {
            const Vec2 push = BareCrowd::Push(ReadPosition(mob), static_cast<int>(_arena.Tick()));
            // The push adds to the velocity that the last step left, while the rotation is
            // replaced outright.
            GetVelocity(mob).linear += push;
            GetRotation(mob) = Atan(push);
        }
        return Bench::Seconds([this] { _arena.Run(); });
    }

private:
    Arena _arena;
    std::vector<Entity> _mobs;
};

double MeasureStep() {
    Crowd crowd;
    BareCrowd bare;
    // `Bench::Ratio` would time the steering too.
    std::vector<double> ratios(201);
    for (double& ratio : ratios) {
        const double work = crowd.Tick();
        bare.Steer();
        // Both sides of a ratio are timed right after each other, so a slow spell of the machine
        // tends to hit both.
        ratio = work / Bench::Seconds([&] { bare.Step(); });
    }
    std::ranges::sort(ratios);
    // With 201 sorted ratios this is index 100, which has 100 on either side, so a few outliers do
    // not move the result.
    return ratios[ratios.size() / 2];
}

double MeasureAllocations() {
    constexpr int TICKS = 100;
    Crowd crowd;
    const int64_t before = Bench::AllocationCount();
    for (int i = 0; i < TICKS; ++i) crowd.Tick();
    return static_cast<double>(Bench::AllocationCount() - before) / TICKS;
}

/// Bodies at one density, so that a query finds as many of them however many there are.
class Field {
public:
    explicit Field(int count) {
        constexpr float SPACING = 0.8f;
        for (int i = 0; i < count; ++i) _arena.Spawn(BareCrowd::OnSpiral(i, SPACING));
        _arena.Run();
        Random random;
        // Points stay within the inner three quarters of the places, indices 0 to 2,999 of 4,000
        // or 0 to 186 of 250, so that fewer circles reach past the rim into empty space.
        for (Vec2& point : _points) point = BareCrowd::OnSpiral(random.Range(0, count * 3 / 4), SPACING);
    }

    void Query() {
        constexpr float RADIUS_FOR_TEN = 2;
        const CollisionFilter filter = GameGroupExt::GetHitFilter(GameGroupType::Player, SideType::Enemy);
        for (const Vec2 point : _points) CastExt::OverlapCircle(_world, point, RADIUS_FOR_TEN, filter, _found);
    }

private:
    Arena _arena;
    // Must be declared after _arena: members are initialized in order, and the arena has to exist
    // before its physics world is looked up.
    const Engine::PhysicsWorld& _world = Corvantis::ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld();
    std::array<Vec2, 1000> _points;
    std::vector<Entity> _found;
};

double MeasureQuery() {
    // Sixteen times the bodies of the small field, with 1,000 queries on each: a scan over all
    // bodies would give a ratio near 16.
    Field large(4000);
    Field small(250);
    return Bench::Ratio([&] { large.Query(); }, [&] { small.Query(); });
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"physics/step", 1.25, MeasureStep},
                       {"physics/query", 2, MeasureQuery},
                       {"physics/allocations", 0, MeasureAllocations}});
}
