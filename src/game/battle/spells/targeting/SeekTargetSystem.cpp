#include "game/battle/spells/targeting/SeekTargetSystem.h"

namespace GameLogic {

void SeekTargetSystem::AddRequest(const ISeekTargetRequester& requester, const SeekTargetRequest& request) {
    Corvantis::ServiceLocator<SeekTargetSystem>::Require()._spawnList.emplace_back(&requester, request);
}

void SeekTargetSystem::Update(float) {
    // Taken off the list first, so that an answer that throws is not given again in every update.
    _beingAnswered.assign(_spawnList.begin(), _spawnList.end());
    _spawnList.clear();

    for (const auto& [requester, request] : _beingAnswered) {
        _cache.Clear();
        requester->ReceiveSeekRequest(_cache, request);
    }
}

}  // namespace GameLogic
