#pragma once

#include "corvantis/world/Entity.h"
#include "game/battle/physics/Rotation.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

using Corvantis::Entity;

/// Places a new spell, and says what it follows from then on.
struct TransformPattern {
    enum class LocalSpaceType { World, Character, Source };
    REFLECT_NESTED_ENUM(LocalSpaceType, World, Character, Source)

    LocalSpaceType localSpace = LocalSpaceType::World;
    /// It also turns with what it follows.
    bool rotateLocalPosition = false;

    /// For a character's own spell: on the character, or with `World` at the origin.
    void Apply(Entity spell, Entity character) const;
    void Apply(Entity spell, Entity character, Vec2 position, Rotation rotation) const;
    void Apply(Entity spell, Entity character, Entity source, Vec2 position, Rotation rotation) const;

    /// False when what the spell would follow is gone.
    [[nodiscard]] bool IsLocalSpaceValid(Entity character, Entity source) const;

    REFLECT(TransformPattern, (), localSpace, rotateLocalPosition)

private:
    [[nodiscard]] Entity ChooseSpace(Entity character, Entity source) const {
        return localSpace == LocalSpaceType::Source ? source : character;
    }
};

}  // namespace GameLogic
