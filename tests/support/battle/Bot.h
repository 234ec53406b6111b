#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/Math.h"
#include "runtime/core/Random.h"

namespace GameLogic {

class BattleHarness;

/// Plays the running battle with a player's means alone: it steers, casts, and picks at random among what is offered.
/// It plays as a beginner might: it backs away from what is close, walks to what glitters, and dodges nothing.
class Bot {
public:
    enum class Outcome { Undecided, LevelWon, StepWon, Defeated };

    /// Its picks have a generator of their own, so that they draw nothing from the battle's.
    explicit Bot(uint64_t seed = 0);

    bool moves = true;
    /// Round and round, heedless of mobs and loot, as one who has just found the joystick.
    bool circles = false;
    bool casts = true;
    /// Between taps on the spell button, which do nothing while no spell is ready. With none it fires the active
    /// spell whenever it may.
    float castPeriod = 0;

    /// Ticks until the battle is decided or the time is up. It can go on afterwards: after a revive, or in a next step.
    Outcome Play(BattleHarness& battle, float maxSeconds);

    /// For a battle that something else advances: what it does before each tick.
    void Act();
    void ChooseUpgrades();
    /// Where it would steer now.
    [[nodiscard]] static Vec2 ChooseDirection();

private:
    /// Nobody changes their mind thirty times a second.
    static constexpr int REACTION_TICKS = 6;

    /// A turn of some 10° a reaction, a circle in about 7 s, by an exact rotation so that it drifts nowhere.
    [[nodiscard]] Vec2 Circle();
    [[nodiscard]] bool TapsTheSpellButton();

    Random _random;
    int _ticks = 0;
    /// Drawn at the first turn, so that a bot that does not circle draws the same picks as before.
    Vec2 _heading;
    bool _turnsLeft = true;
    float _nextTap = 0;
    Outcome _outcome = Outcome::Undecided;
    Subscriptions _subscriptions;
};

}  // namespace GameLogic
