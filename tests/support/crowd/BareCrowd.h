#pragma once

#include <memory>

#include "runtime/core/Math.h"

class b2World;

/// The baseline of the battle's benchmarks: circles that press towards a moving point, in Box2D and nothing else, with
/// the battle's solver settings. It is warmed up when it is made.
class BareCrowd {
public:
    static constexpr int SIZE = 2000;
    static constexpr int WARM_UP_TICKS = 300;
    static constexpr float TICK = 0.033f;

    BareCrowd();
    ~BareCrowd();

    /// Evenly spread over a disc, one body to every π × spacing².
    [[nodiscard]] static Vec2 OnSpiral(int index, float spacing = 0.6f);
    /// The speed that a body gains in that tick, towards a point that walks in a circle.
    [[nodiscard]] static Vec2 Push(Vec2 position, int tick);

    // A tick is the two of these; only the second is timed.
    void Steer();
    void Step();

private:
    std::unique_ptr<b2World> _world;
    int _tick = 0;
};
