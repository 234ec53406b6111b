#pragma once

#include <vector>

#include "corvantis/world/Entity.h"
#include "corvantis/world/WorldSystem.h"
#include "generic/values/BoundingBox.h"

namespace GameLogic {

/// Draws items to the first squad member within whose magnet range they lie, and has them interact on arrival.
/// When that member dies, they turn to the nearest one left.
class InteractionItemSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override;

private:
    /// A squad member in this tick. Both ranges count from its centre.
    struct TargetCharacterContext {
        Corvantis::Entity entity;
        Vec2 position;
        float magnetRange = 0;
        float interactionRange = 0;
    };

    void UpdateContextBuffer();
    void BeginMagnetizeItems() const;
    void MagnetizeItems(float deltaTime) const;

    /// Null when nobody attracts it.
    [[nodiscard]] const TargetCharacterContext* FindAttractor(Vec2 itemPosition) const;
    /// That of `target` if it is alive, or else the nearest.
    [[nodiscard]] const TargetCharacterContext& ContextToFollow(Corvantis::Entity target, Vec2 itemPosition) const;

    std::vector<TargetCharacterContext> _contextBuffer;
    /// Around all the magnet ranges.
    Generic::BoundingBox _magnetBoundingBox;
};

}  // namespace GameLogic
