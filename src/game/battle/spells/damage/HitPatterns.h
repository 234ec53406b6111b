#pragma once

#include <vector>

#include "game/battle/display/HitContext.h"
#include "game/battle/display/ViewTemplate.h"
#include "game/battle/spells/state/SpellExt.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// A shape that a cast strikes once. Its size and side are fixed in a `HitContext`, so the strike may come later, even
/// after the spell is gone.
struct HitPattern {
    TargetMask targetMask = SideType::Enemy;
    /// Shown at every strike, whether or not it finds anything.
    ViewTemplate oneShotView;

    virtual ~HitPattern() = default;

    [[nodiscard]] HitContext GetHitContext(Entity source, Vec2 position, Rotation rotation) const;
    [[nodiscard]] HitContext GetHitContext(Entity source, Vec2 position, Rotation rotation,
                                           Engine::CollisionFilter filter) const;

    // Each fills `targets` and returns whether there are any.
    virtual bool MakeHit(const HitContext& context, std::vector<Entity>& targets) const;
    bool MakeHit(Entity source, Vec2 position, Rotation rotation, std::vector<Entity>& targets) const;
    bool MakeHit(Entity source, Vec2 position, Rotation rotation, Engine::CollisionFilter filter,
                 std::vector<Entity>& targets) const;

    REFLECT(HitPattern, (), targetMask, oneShotView)

private:
    /// Adds the size to a context that has its source and placement.
    virtual void Measure(HitContext& context) const = 0;
    virtual bool Overlap(const HitContext& context, std::vector<Entity>& targets) const = 0;
};

/// Finds nothing and shows nothing: for a cast that only warns, or spawns spells where it lands.
struct EmptyHitPattern final : HitPattern {
    /// The size of the warning.
    Affect xSize = 0;
    Affect ySize = 0;

    using HitPattern::MakeHit;
    bool MakeHit(const HitContext& context, std::vector<Entity>& targets) const override {
        return Overlap(context, targets);
    }

    REFLECT(EmptyHitPattern, (HitPattern), xSize, ySize)

private:
    void Measure(HitContext& context) const override;
    bool Overlap(const HitContext& context, std::vector<Entity>& targets) const override;
};

struct CircleHitPattern final : HitPattern {
    Affect radius = 0;

    REFLECT(CircleHitPattern, (HitPattern), radius)

private:
    void Measure(HitContext& context) const override;
    bool Overlap(const HitContext& context, std::vector<Entity>& targets) const override;
};

struct SectorHitPattern final : HitPattern {
    Affect radius = 0;
    /// The whole opening.
    Affect sectorAngle = 0;

    REFLECT(SectorHitPattern, (HitPattern), radius, sectorAngle)

private:
    void Measure(HitContext& context) const override;
    bool Overlap(const HitContext& context, std::vector<Entity>& targets) const override;
};

struct BoxHitPattern final : HitPattern {
    /// Across its facing, and along it.
    Affect xSize = 0;
    Affect ySize = 0;
    /// It starts at the position rather than being centred on it.
    bool isRay = false;

    REFLECT(BoxHitPattern, (HitPattern), xSize, ySize, isRay)

private:
    void Measure(HitContext& context) const override;
    bool Overlap(const HitContext& context, std::vector<Entity>& targets) const override;
};

}  // namespace GameLogic
