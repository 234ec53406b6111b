/*
 * Runs a crowd of circles in a bare physics world as a measure to compare with. The constructor
 * lays them out on a spiral and runs the warm-up ticks, so timing starts with a packed crowd. A
 * tick is Steer, which changes speeds and advances the tick count, followed by Step, which solves
 * the contacts.
 */
#include "support/crowd/BareCrowd.h"

#include <box2d/box2d.h>

#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "generic/math/Float2MathExt.h"

using namespace Generic::Float2MathExt;

namespace {

constexpr float ACCELERATION = 30;
constexpr float DAMPING = 10;

}  // namespace

BareCrowd::BareCrowd() : _world(std::make_unique<b2World>(b2Vec2_zero)) {
    // Resting bodies would otherwise drop out of the solver and make a tick cheaper.
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (int i = 0; i < SIZE; ++i) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position.Set(OnSpiral(i).x, OnSpiral(i).y);
        body.linearDamping = body.angularDamping = DAMPING;
        // A circle of radius 0.5 has an area of π / 4, so this density gives each body a mass of
        // 1.
        _world->CreateBody(&body)->CreateFixture(&circle, 4 / b2_pi)->SetFriction(0.5f);
    }
    for (int i = 0; i < WARM_UP_TICKS; ++i) {
        Steer();
        Step();
    }
}

BareCrowd::~BareCrowd() = default;

Vec2 BareCrowd::OnSpiral(int index, float spacing) {
    const auto turn = static_cast<float>(index);
    return spacing * std::sqrt(turn + 0.5f) * CosSin(turn * 2.39996f);
}

Vec2 BareCrowd::Push(Vec2 position, int tick) {
    // The target circles at radius 5, once in about 15.7 s. Each tick adds 30 × 0.033 = 0.99 of
    // speed, which the damping holds near 3 for a body that nothing blocks.
    return Normalized(5.f * CosSin(0.4f * TICK * static_cast<float>(tick)) - position) * ACCELERATION * TICK;
}

void BareCrowd::Steer() {
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        const Vec2 push = Push({body->GetPosition().x, body->GetPosition().y}, _tick);
        body->SetLinearVelocity(body->GetLinearVelocity() + b2Vec2(push.x, push.y));
    }
    ++_tick;
}

void BareCrowd::Step() {
    constexpr int ITERATIONS = GameLogic::PhysicsLocalStatePart::ITERATIONS;
    _world->Step(TICK, ITERATIONS, ITERATIONS);
}
