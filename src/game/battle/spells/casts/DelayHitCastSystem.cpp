/*
 * Queues delayed hits by landing time and lands those that are due. Times and hits sit in two
 * vectors that must be changed together, because a hit is matched to its time by index alone.
 */
#include "game/battle/spells/casts/DelayHitCastSystem.h"

#include <algorithm>

#include "corvantis/world/World.h"

namespace GameLogic {

void DelayHitCastSystem::Initialize() {
    _times.reserve(HITS_CAPACITY);
    _hitCasts.reserve(HITS_CAPACITY);
}

void DelayHitCastSystem::Update(float) {
    const float now = GetWorld().Time();
    while (!_times.empty() && _times.front() <= now) {
        // Copied and removed before landing: what the hit spawns could schedule more hits, and an
        // insertion would shift or reallocate the vectors under a reference.
        const DelayHitCastData data = _hitCasts.front();
        _times.erase(_times.begin());
        _hitCasts.erase(_hitCasts.begin());
        Require(data.hitCast, "hit cast").MakeHit(data);
    }
}

void DelayHitCastSystem::ScheduleHitCast(float endTime, const DelayHitCastData& data) {
    // Finds the first time not below endTime: 2 goes to index 1 in 1, 2, 2, 3.
    const auto place = std::ranges::lower_bound(_times, endTime) - _times.begin();
    _times.insert(_times.begin() + place, endTime);
    _hitCasts.insert(_hitCasts.begin() + place, data);
}

}  // namespace GameLogic
