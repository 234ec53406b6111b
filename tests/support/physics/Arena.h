#pragma once

#include "corvantis/world/EntityWorld.h"
#include "game/battle/physics/ColliderForms.h"
#include "game/battle/physics/GameGroup.h"

namespace GameLogic {

/// A running world with stats, groups and physics, and nothing else of the battle.
class Arena final : public Corvantis::EntityWorld {
public:
    static constexpr float TICK = 0.033f;
    static constexpr float DAMPING = 10;

    Arena();
    ~Arena() override;

    /// A dynamic body of mass 1, set up from stats as a character is; by default a circle of radius 0.5.
    Entity Spawn(Vec2 position, GameGroupType group = GameGroupType::Mob, const IColliderForm* form = nullptr);
    void Run(int ticks = 1, float deltaTime = TICK);

private:
    void AddStateParts() override;
    void AddSystems() override;

    CircleForm _circle;
};

}  // namespace GameLogic
