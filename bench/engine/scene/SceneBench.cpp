/*
 * Measures how the time of a frame grows when a scene holds 10,000 idle objects instead of 100.
 */
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "support/Bench.h"

using namespace Engine;

namespace {

struct Idle final : Component {};

constexpr float FRAME = 1.f / 60;

double SecondsPerFramesWith(int objectCount) {
    for (int i = 0; i < objectCount; ++i) SceneObject::Create().AddComponent<Idle>();
    const auto runFrames = [] {
        for (int i = 0; i < 2000; ++i) FrameLoop::Step(FRAME);
    };
    // An untimed run of 2,000 frames first keeps first-use costs out of the result.
    runFrames();
    const double seconds = Bench::Seconds(runFrames);
    FrameLoop::Shutdown();
    return seconds;
}

/// The two scenes cannot exist at once, so they take turns here, and each keeps its best time.
double IdleRatio() {
    double few = SecondsPerFramesWith(100);
    double many = SecondsPerFramesWith(10'000);
    for (int round = 0; round < 10; ++round) {
        few = std::min(few, SecondsPerFramesWith(100));
        many = std::min(many, SecondsPerFramesWith(10'000));
    }
    // There are 100 times as many objects, so a cost proportional to them would give about 100,
    // and one independent of them about 1.
    return many / few;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"scene/idle", 1.5, IdleRatio}});
}
