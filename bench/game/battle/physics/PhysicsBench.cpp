#include <box2d/box2d.h>

#include "game/battle/physics/CastExt.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "runtime/core/Random.h"
#include "support/Bench.h"
#include "support/physics/Arena.h"

using namespace GameLogic;
using namespace GameLogic::PhysicsStatePartExt;
using namespace Generic::Float2MathExt;

namespace {

constexpr int CROWD_SIZE = 2000;
constexpr int WARM_UP_TICKS = 300;
constexpr float ACCELERATION = 30;

/// Evenly spread over a disc, one body to every π × spacing².
Vec2 OnSpiral(int index, float spacing) {
    const auto turn = static_cast<float>(index);
    return spacing * std::sqrt(turn + 0.5f) * CosSin(turn * 2.39996f);
}

/// Towards a point that walks in a circle.
Vec2 Heading(Vec2 position, int tick) {
    return Normalized(5.f * CosSin(0.4f * Arena::TICK * static_cast<float>(tick)) - position);
}

class Crowd {
public:
    Crowd() {
        for (int i = 0; i < CROWD_SIZE; ++i) _mobs.push_back(_arena.Spawn(OnSpiral(i, 0.6f)));
        for (int i = 0; i < WARM_UP_TICKS; ++i) Tick();
    }

    /// Returns the time of the physics group alone.
    double Tick() {
        for (const Entity mob : _mobs) {
            const Vec2 heading = Heading(ReadPosition(mob), static_cast<int>(_arena.Tick()));
            GetVelocity(mob).linear += heading * ACCELERATION * Arena::TICK;
            GetRotation(mob) = Atan(heading);
        }
        return Bench::Seconds([this] { _arena.Run(); });
    }

private:
    Arena _arena;
    std::vector<Entity> _mobs;
};

/// The same crowd with the same solver settings.
class BareCrowd {
public:
    BareCrowd() {
        _world.SetAllowSleeping(false);
        _world.SetContinuousPhysics(false);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        for (int i = 0; i < CROWD_SIZE; ++i) {
            b2BodyDef body;
            body.type = b2_dynamicBody;
            body.position.Set(OnSpiral(i, 0.6f).x, OnSpiral(i, 0.6f).y);
            body.linearDamping = body.angularDamping = Arena::DAMPING;
            _world.CreateBody(&body)->CreateFixture(&circle, 4 / b2_pi)->SetFriction(0.5f);
        }
        for (int i = 0; i < WARM_UP_TICKS; ++i) Tick();
    }

    double Tick() {
        for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
            const Vec2 push =
                Heading({body->GetPosition().x, body->GetPosition().y}, _tick) * ACCELERATION * Arena::TICK;
            body->SetLinearVelocity(body->GetLinearVelocity() + b2Vec2(push.x, push.y));
        }
        ++_tick;
        constexpr int ITERATIONS = PhysicsLocalStatePart::ITERATIONS;
        return Bench::Seconds([this] { _world.Step(Arena::TICK, ITERATIONS, ITERATIONS); });
    }

private:
    b2World _world{b2Vec2_zero};
    int _tick = 0;
};

double MeasureStep() {
    Crowd crowd;
    BareCrowd bare;
    // `Bench::Ratio` would time the steering too.
    std::vector<double> ratios(201);
    for (double& ratio : ratios) {
        const double work = crowd.Tick();
        ratio = work / bare.Tick();
    }
    std::ranges::sort(ratios);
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
        for (int i = 0; i < count; ++i) _arena.Spawn(OnSpiral(i, SPACING));
        _arena.Run();
        Random random;
        for (Vec2& point : _points) point = OnSpiral(random.Range(0, count * 3 / 4), SPACING);
    }

    void Query() {
        constexpr float RADIUS_FOR_TEN = 2;
        const CollisionFilter filter = GameGroupExt::GetHitFilter(GameGroupType::Player, SideType::Enemy);
        for (const Vec2 point : _points) CastExt::OverlapCircle(_world, point, RADIUS_FOR_TEN, filter, _found);
    }

private:
    Arena _arena;
    const Engine::PhysicsWorld& _world = Corvantis::ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld();
    std::array<Vec2, 1000> _points;
    std::vector<Entity> _found;
};

double MeasureQuery() {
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
