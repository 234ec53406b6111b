/*
 * Declares five stages of the battle tick. Each is a class of its own, so that `GameWorld` can
 * place other groups between them. They hold no state and override only `Initialize`, which adds
 * their systems.
 */
#pragma once

#include "corvantis/world/WorldSystemGroup.h"

/// The stages of a tick that only list their systems.
namespace GameLogic {

class GeneralSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

class CharacterSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

class LateCharacterSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

class InteractiveSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

class CameraSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

}  // namespace GameLogic
