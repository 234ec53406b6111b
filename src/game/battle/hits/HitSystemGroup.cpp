/*
 * Queues the hits of a tick and sets up the systems that make and apply them. Spell hits are
 * turned away here by invulnerability, and continuous ones also by a table of blocks, while forced
 * hits skip both. `HitSystem` empties the queues and then lets the blocks run down.
 */
#include "game/battle/hits/HitSystemGroup.h"

#include "corvantis/world/EntitiesState.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/hits/HitSystems.h"

using namespace Corvantis;

namespace GameLogic {

size_t HitSystemGroup::BlockKeyHash::operator()(const BlockKey& key) const noexcept {
    return static_cast<size_t>(key.hitId) << 32 ^ size_t { key.from.id } << 16 ^ key.to.id;
}

void HitSystemGroup::Initialize() {
    // The order matters: invulnerability that runs out lets a touch count in the same tick, and
    // that hit is queued before `HitSystem` applies it.
    AddSystem<InvulnerabilitySystem>();
    AddSystem<PlayerCharacterCollisionSystem>();
    AddSystem<HitSystem>();
    _collisionHits.reserve(COLLISION_BUFFER_SIZE);
    _hits.reserve(SPELL_BUFFER_SIZE);
}

void HitSystemGroup::AddSpellHit(const HitData& hit) {
    if (!ArchetypesStateExt::Has<Invulnerability>(hit.to)) _hits.push_back(hit);
}

bool HitSystemGroup::AddContinuouslySpellHit(const HitData& hit, int hitId, int frames, int renewFrames, float duration,
                                             float renewDuration) {
    if (ArchetypesStateExt::Has<Invulnerability>(hit.to)) return false;

    const auto [entry, isNew] = _blocks.try_emplace({hit.from, hit.to, hitId}, Block{frames, duration});
    if (isNew) {
        _hits.push_back(hit);
        return true;
    }

    Block& block = entry->second;
    // A renewal never shortens a block: 0.4 seconds left stay 0.4 when the renewal is 0.2.
    if (duration >= 0) block.duration = std::max(block.duration, renewDuration);
    if (renewFrames != 0) block.frames = std::max(block.frames, renewFrames);
    return false;
}

void HitSystemGroup::RunDownBlocks(float deltaTime) {
    for (auto entry = _blocks.begin(); entry != _blocks.end();) {
        auto& [key, block] = *entry;
        // The tick of the hit counts too, so 1 frame without a duration is gone by the next tick.
        // Negative frames are left alone and hold until the source or the target is gone.
        if (block.frames > 0) --block.frames;
        if (block.duration > 0) block.duration -= deltaTime;
        const bool stays = (block.frames != 0 || block.duration > 0) && EntitiesStateExt::IsExist(key.from) &&
                           EntitiesStateExt::IsExist(key.to);
        entry = stays ? std::next(entry) : _blocks.erase(entry);
    }
}

}  // namespace GameLogic
