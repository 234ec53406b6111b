#pragma once

#include <memory>
#include <vector>

#include "game/battle/spells/casts/SpellCast.h"
#include "runtime/core/Convert.h"

namespace GameLogic {

struct ComplexCast;

/// Takes turns among other casts, `castCount` of them at each moment. It goes on where it left off for as long as its
/// series of moments lasts. Two of these in one list of casts would share that place: nest them instead.
struct ComplexSpellCast final : SpellCast {
    struct CastContainer {
        /// How many turns in a row it gets. There are no stats to read here, so give it a constant.
        Affect count = 0;
        std::shared_ptr<const SpellCast> cast;

        REFLECT(CastContainer, (), count, cast)
    };

    enum class CastBhv {
        Order,
        Random,
        /// Each once, in any order, before any comes again.
        ShuffledOrder,
    };
    REFLECT_NESTED_ENUM(CastBhv, Order, Random, ShuffledOrder)

    std::vector<CastContainer> castsContainers;
    CastBhv bhv = CastBhv::Order;

    void Do(Entity spell, Entity cast, float timeDebt) const override;

    REFLECT(ComplexSpellCast, (SpellCast), castsContainers, bhv)

private:
    [[nodiscard]] int ContainerCount() const { return CountOf(castsContainers); }
    [[nodiscard]] int CurrentContainer(const ComplexCast& state) const;
    /// False for a state that another complex cast has left behind and this one cannot go on from.
    [[nodiscard]] bool CanResume(const ComplexCast& state) const;

    void CreateSubCasts(ComplexCast& state, Entity cast) const;
    void Start(ComplexCast& state, Entity cast) const;
    void Enter(ComplexCast& state, int index, Entity cast) const;
    /// Moves on to the next container that has turns; false when it finds none.
    [[nodiscard]] bool TryAdvance(ComplexCast& state, Entity cast) const;
    [[nodiscard]] int PickNextIndex(ComplexCast& state) const;
};

}  // namespace GameLogic
