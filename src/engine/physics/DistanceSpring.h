#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/SolverBody.h"

namespace Engine::Internal {

/// Solves one distance constraint on the bodies' velocities: slack within its range, a damped spring outside.
/// Box2D's distance joint has it the other way round, a spring between rigid limits.
/// The spring is integrated implicitly, so it stays stable however stiff it is.
class DistanceSpring {
public:
    DistanceSpring(const SolverBody& a, const SolverBody& b, const Joint& joint, const Constraint& constraint);

    /// Takes the bodies' places at the start of a stretch of `time`.
    void Prepare(float time);
    /// One iteration; repeating it lets springs that share a body agree.
    void Solve();

private:
    struct End {
        const SolverBody* body;
        Vec2 anchor;
        Vec2 direction;    // in which this end lengthens the spring
        float torque = 0;  // of a unit force in that direction

        [[nodiscard]] float Speed() const;
        [[nodiscard]] float InverseMass() const;
        void Push(float impulse) const;
    };

    struct Limit {
        float sign;         // +1 where the spring pushes the ends apart
        float bias = 0;     // the speed at which it wants to do that, negated
        float impulse = 0;  // so far in this stretch
    };

    End _a;
    End _b;
    Limit _lower{.sign = 1};
    Limit _upper{.sign = -1};
    FloatRange _range;
    float _angularFrequency;
    float _dampingRatio;
    float _softness = 0;  // 0 is rigid, 1 has no effect
};

}  // namespace Engine::Internal
