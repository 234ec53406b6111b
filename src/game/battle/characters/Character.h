#pragma once

#include <string>

#include "corvantis/world/Entity.h"
#include "runtime/reflection/Reflect.h"

/// The components of squad members and mobs, and of what belongs to them.
namespace GameLogic {

using Corvantis::Entity;

struct MobCharacterConfigData;

struct Character {
    /// The cast that keeps it busy, for as long as that exists.
    Entity currentCast;
    /// The name of its config.
    std::string id;
};

/// On a spell or an effect: whose it is.
struct CharacterOwner {
    Entity character;
};

/// On a mob: whom it chases.
struct CharacterTarget {
    Entity target;
};

/// What becomes of a mob that the squad has left far behind.
enum class OutOfBoundsBhv {
    /// It counts as destroyed, also towards winning the level.
    Destroy,
    /// It is pulled in along its bearing.
    Shift,
    RandomTeleport,
};
REFLECT_ENUM(OutOfBoundsBhv, Destroy, Shift, RandomTeleport)

struct MobCharacter {
    const MobCharacterConfigData* config = nullptr;
    /// What the generator paid for it, and gets back when it is gone.
    int generationPointsPrice = 0;
    OutOfBoundsBhv outOfBoundsBhv = OutOfBoundsBhv::Destroy;
};

}  // namespace GameLogic
