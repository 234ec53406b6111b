#pragma once

#include <vector>

#include "corvantis/world/Entity.h"

namespace GameLogic {

using Corvantis::Entity;

/// Asks to be called back later in this update, once the target queries have been answered.
struct SeekTargetRequest {
    Entity character;
    /// The spell.
    Entity source;
    /// How many positions are wanted.
    int count = 0;
    float timeDebt = 0;
    /// Which of the requester's patterns was chosen.
    int patternIndex = 0;
};

/// The scratch space of one answer. It keeps its storage for the next.
struct SeekTargetCache {
    /// The chosen one; empty for none.
    Entity target;
    /// The candidates, in the query's order.
    std::vector<Entity> targets;
    /// Those of them that the rule about repeated targets favours.
    std::vector<Entity> preferredTargets;
    /// The index of the position being made.
    int spawnedCount = 0;
    float directionRad = 0;
    /// How far each position is turned from the direction; empty for no spread.
    std::vector<float> spreadRadList;

    void Clear() {
        target = Entity::EMPTY;
        targets.clear();
        preferredTargets.clear();
        spawnedCount = 0;
        spreadRadList.clear();
    }
};

class ISeekTargetRequester {
public:
    virtual ~ISeekTargetRequester() = default;

    /// Must not post another request.
    virtual void ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const = 0;
};

}  // namespace GameLogic
