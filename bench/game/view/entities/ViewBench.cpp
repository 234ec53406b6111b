/*
 * Measures three costs of showing a battle: late update relative to update, draws per frame, and
 * the length of a frame. Each measurement resets static state and then builds a battle of its own,
 * so no row leans on what another left behind. The first two keep a horde topped up while they
 * sample, and the third lets a bot play a run first. Each returns one number, which main pairs
 * with a target.
 */
#include <chrono>

#include "engine/render/scene/Camera.h"
#include "game/battle/mobs/MobGeneratorStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "support/Bench.h"
#include "support/battle/ArrangedLevel.h"
#include "support/battle/Bot.h"
#include "support/render/OffscreenDisplay.h"
#include "support/view/ShownBattle.h"

using namespace GameLogic;

namespace {

constexpr int MOBS = 2000;

/// A full squad with all its spells, in a meadow, amid a crowd that is kept at its size and is wholly in view.
class Horde : public ShownBattle {
public:
    // The last round ends with a second of play, in which mobs can die, so the measurements refill
    // again before each sample.
    Horde() {
        GiveFullSquad();
        Start({.levelToLoad = &ArrangedLevel{.level = R"("location": "levels/Locations#Meadow")"}.Write(engine)});
        Play(TICK);
        EmpowerSquad();
        Engine::Camera::Main()->fieldOfView = 90;
        for (int second = 0; second < 4; ++second) {
            Refill();
            Play(1);
        }
    }

    // Asks only for what is missing: with 1,940 mobs alive, 60 more are placed.
    static void Refill() {
        Surround({"mobs/Gloop", "mobs/Skitter", "mobs/Gloop", "mobs/Spitter", "mobs/Gloop", "mobs/Skitter",
                  "mobs/Tusker", "mobs/Gloop", "mobs/Skitter", "mobs/Hulk"},
                 MOBS - Part<MobGeneratorStatePart>().MobsCount(), 0.6f);
    }
};

double MeasureUpdate() {
    ResetStatics();
    Horde horde;
    GameWorld& world = *GameWorld::Instance();
    // An odd number of samples has a true middle one, here the 51st in order.
    std::vector<double> ratios(101);
    for (double& ratio : ratios) {
        Horde::Refill();
        const double tick = Bench::Seconds([&] { world.Update(Horde::TICK); });
        // The engine step comes between the two timed calls, so its cost counts in neither of
        // them.
        horde.engine.Step(Horde::TICK);
        ratio = Bench::Seconds([&] { world.LateUpdate(); }) / tick;
    }
    return Bench::Median(std::move(ratios));
}

/// The most of several frames, since it varies with the spells in flight.
double MeasureDraws() {
    ResetStatics();
    Horde horde;
    int most = 0;
    for (int i = 0; i < 12; ++i) {
        Horde::Refill();
        // Charge is added before each cast, so a later round does not depend on what earlier casts
        // left over.
        Horde::Part<PlayerStatePart>().squadData.AddActiveSpellCharge(1000);
        Horde::Part<PlayerStatePart>().CastActiveSpells();
        horde.Play(0.7f);
        most = std::max(most, OffscreenDisplay({960, 960}).Draw());
    }
    return most;
}

/// In milliseconds by the wall clock, since a software renderer draws on threads of its own.
double MeasureFrame() {
    constexpr int FROST = 3;
    constexpr float HORDE_TIME = 180;
    ResetStatics();
    ShownBattle battle;
    battle.GiveFullSquad(5);
    battle.BeginRun(FROST);
    battle.Start();
    Bot bot;
    const auto playFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        battle.Play(ShownBattle::TICK);
        bot.Act();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // Plays 180 seconds of battle time before sampling and drops these timings.
    for (float time = 0; time < HORDE_TIME; time += ShownBattle::TICK) playFrame();

    // Created after the warm-up and kept as a named local, so that it exists during all 301
    // samples.
    const OffscreenDisplay display({540, 960});
    std::vector<double> times(301);
    std::ranges::generate(times, playFrame);
    return Bench::Median(std::move(times));
}

}  // namespace

int main(int argc, char** argv) {
    // The targets differ in unit: a ratio, a number of draws, and milliseconds.
    return Bench::Run(
        argc, argv,
        {{"view/update", 1, MeasureUpdate}, {"view/draws", 100, MeasureDraws}, {"view/frame", 33, MeasureFrame}});
}
