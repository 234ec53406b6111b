#pragma once

#include <vector>

#include "game/battle/spells/state/SpellExt.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// The form of a spell's body. Its tests fill `targets` and return whether there are any.
/// A body that is meant for the squad alone finds one member at most in each test.
struct HitCastPattern {
    /// Tests only where it is, and never along its way there.
    bool useHitInsteadCast = false;
    TargetMask targetMask = SideType::Enemy;

    virtual ~HitCastPattern() = default;

    /// Across its facing, and along it.
    [[nodiscard]] virtual Vec2 GetTotalSize(Entity source) const = 0;

    /// What it overlaps where it is.
    virtual bool MakeHit(Entity source, std::vector<Entity>& targets) const = 0;
    /// What it touches on the way from its previous placement.
    virtual bool ForceMakeHitCast(Entity source, std::vector<Entity>& targets) const = 0;
    bool MakeHitCast(Entity source, std::vector<Entity>& targets) const {
        return useHitInsteadCast ? MakeHit(source, targets) : ForceMakeHitCast(source, targets);
    }

    REFLECT(HitCastPattern, (), useHitInsteadCast, targetMask)
};

struct CircleHitCastPattern final : HitCastPattern {
    Affect radius = 0;

    [[nodiscard]] float GetTotalRadius(Entity source) const { return SpellExt::CalculateSize(radius, source); }
    [[nodiscard]] Vec2 GetTotalSize(Entity source) const override { return Vec2(2 * GetTotalRadius(source)); }

    bool MakeHit(Entity source, std::vector<Entity>& targets) const override;
    bool ForceMakeHitCast(Entity source, std::vector<Entity>& targets) const override;

    REFLECT(CircleHitCastPattern, (HitCastPattern), radius)
};

struct BoxHitCastPattern final : HitCastPattern {
    Affect xSize = 0;
    Affect ySize = 0;
    /// It starts at the spell rather than being centred on it.
    bool isRay = false;

    [[nodiscard]] Vec2 GetTotalSize(Entity source) const override;

    bool MakeHit(Entity source, std::vector<Entity>& targets) const override;
    bool ForceMakeHitCast(Entity source, std::vector<Entity>& targets) const override;

    REFLECT(BoxHitCastPattern, (HitCastPattern), xSize, ySize, isRay)

private:
    [[nodiscard]] Vec2 CentreOf(Vec2 position, float rotation, Vec2 size) const;
};

}  // namespace GameLogic
