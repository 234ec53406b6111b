#pragma once

#include <utility>
#include <vector>

#include "corvantis/world/WorldSystem.h"
#include "game/battle/spells/targeting/SeekTargetRequest.h"

namespace GameLogic {

/// Answers the update's seek requests, in the order of posting.
class SeekTargetSystem final : public Corvantis::WorldSystem {
public:
    /// To the current world's system.
    static void AddRequest(const ISeekTargetRequester& requester, const SeekTargetRequest& request);

    void Update(float deltaTime) override;

private:
    using Requests = std::vector<std::pair<const ISeekTargetRequester*, SeekTargetRequest>>;

    Requests _spawnList;
    Requests _beingAnswered;
    SeekTargetCache _cache;
};

}  // namespace GameLogic
