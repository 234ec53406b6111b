#pragma once

#include <vector>

#include "corvantis/world/Entity.h"
#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

class SquadData;

/// Runs the object generator, and has objects interact as they are broken or captured.
class InteractionObjectSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;

private:
    void HandleHealedObjects(const SquadData& squad);
    static void HandleCapturables(const SquadData& squad, float deltaTime);
    void HandleDestructibles(const SquadData& squad) const;

    std::vector<Corvantis::Entity> _withoutHealth;
};

}  // namespace GameLogic
