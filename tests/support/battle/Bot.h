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
    /// Fires the active spell whenever it may.
    bool casts = true;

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

    Random _random;
    int _ticks = 0;
    Outcome _outcome = Outcome::Undecided;
    Subscriptions _subscriptions;
};

}  // namespace GameLogic
