#pragma once

#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "corvantis/world/WorldSystemGroup.h"
#include "game/battle/hits/HitData.h"

namespace GameLogic {

/// All damage and knock-back goes through here: hits are queued during a tick and applied together, after the spells.
/// It needs a `HitStatePart` and the `ISquad` service.
class HitSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    static constexpr int COLLISION_BUFFER_SIZE = 32;
    static constexpr int SPELL_BUFFER_SIZE = 256;

    void Initialize() override;

    // These two reach even an invulnerable target.
    void ForceAddCollisionHit(const HitData& hit) { _collisionHits.push_back(hit); }
    void ForceAddSpellHit(const HitData& hit) { _hits.push_back(hit); }

    void AddSpellHit(const HitData& hit);

    /// Adds the hit and blocks others of the same source, target and `hitId` for `frames` ticks, this one included, and
    /// for `duration` seconds. A blocked hit gives false, and raises what is left of the block to the renewal values.
    /// With a negative duration only the ticks count; negative frames never run out.
    bool AddContinuouslySpellHit(const HitData& hit, int hitId, int frames, int renewFrames, float duration,
                                 float renewDuration);

private:
    friend class HitSystem;

    struct BlockKey {
        Entity from;
        Entity to;
        int hitId = 0;

        bool operator==(const BlockKey&) const = default;
    };

    struct BlockKeyHash {
        size_t operator()(const BlockKey& key) const noexcept;
    };

    struct Block {
        int frames = 0;
        float duration = 0;
    };

    void RunDownBlocks(float deltaTime);

    std::vector<HitData> _collisionHits;
    std::vector<HitData> _hits;
    // Blocks come and go in every tick; the pool keeps that off the heap.
    std::pmr::unsynchronized_pool_resource _blockMemory;
    std::pmr::unordered_map<BlockKey, Block, BlockKeyHash> _blocks{SPELL_BUFFER_SIZE, &_blockMemory};
};

}  // namespace GameLogic
