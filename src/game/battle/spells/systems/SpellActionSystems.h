#pragma once

#include "corvantis/world/WorldSystem.h"

/// The systems that watch triggers and run their actions. Each hands on a time debt: the seconds by which the update
/// overshot the trigger's moment, so that what follows keeps its rhythm at any frame rate.
namespace GameLogic {

/// Destroys the actions of spells that are gone.
class SpellActionSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

class SpellActionDistanceSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Runs the actions whose awaited death came in the last destroy step.
class SpellActionKillCallbackSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

/// Ages spells and kills those whose time is up; then fires the triggers that wait for a share of that time.
class SpellActionDurationSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

class SpellActionTimeSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

class SpellActionObserveDistanceSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;
};

}  // namespace GameLogic
