#include "game/config/levels/InteractionObjectGeneratorConfig.h"

#include "generic/math/Float2MathExt.h"
#include "runtime/core/Random.h"

namespace GameLogic {

Vec2 InteractionObjectSpawnData::GetSpawnPosition(Vec2 fromPosition) const {
    return InteractionObjectGeneratorConfig::GetPosition(fromPosition, minSpawnRange, maxSpawnRange);
}

Vec2 InteractionObjectGeneratorConfig::GetPosition(Vec2 fromPosition, float minSpawnRange, float maxSpawnRange) {
    // A band along one side, with one corner: its four quarter turns tile the ring.
    const float along = Random::Shared().Range(-minSpawnRange, maxSpawnRange);
    const float across = Random::Shared().Range(minSpawnRange, maxSpawnRange);
    const int side = Random::Shared().Range(0, 4);
    return fromPosition + Generic::Float2MathExt::Rotate_90({along, across}, side);
}

}  // namespace GameLogic
