#pragma once

#include <span>

#include "corvantis/world/Entity.h"

namespace GameLogic {

/// The squad as mobs, spells and hits see it. A service of the battle.
class ISquad {
public:
    /// Good until a character dies or is revived.
    [[nodiscard]] virtual std::span<const Corvantis::Entity> AliveCharacters() const = 0;
    /// The empty entity when none is alive.
    [[nodiscard]] virtual Corvantis::Entity GetRandomAliveCharacter() const = 0;

    /// Follows each tick's hits.
    virtual void OnDamageReceived() = 0;

protected:
    ~ISquad() = default;
};

}  // namespace GameLogic
