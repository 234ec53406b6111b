#pragma once

#include "corvantis/world/ArchetypesState.h"

/// The components of items and interaction objects, and the two parts that bring their stores into a world.
namespace GameLogic {

struct CapturableInteractionObjectData;
struct Interaction;
struct InteractionObjectSpawnData;

/// On an item that lies on the ground.
struct WaitingToMagnetizeItem {};

/// On an item that flies to a squad member. It never goes back to waiting.
struct MagnetizeItem {
    Corvantis::Entity target;
};

/// On every item and object.
struct InteractionObjectHandler {
    const Interaction* interaction = nullptr;
    /// Null unless the level's generator made it.
    const InteractionObjectSpawnData* spawnData = nullptr;
    /// Whether it has interacted since its health last ran out.
    bool isBroken = false;
};

/// On an object that spells can break.
struct InteractionDestroyable {};
/// On an object that the squad wears down by standing near it.
struct InteractionDestructible {};

struct InteractionCapturable {
    const CapturableInteractionObjectData* data = nullptr;
    float captureTimeLeft = 0;
    float captureRadiusSqr = 0;

    /// 0 at first, 1 when it is captured.
    [[nodiscard]] float GetCaptureProgress() const;
};

struct InteractionIsCaptured {};

class InteractiveItemStatePart final : public Corvantis::WorldStatePart {
public:
    InteractiveItemStatePart();
};

class InteractionObjectStatePart final : public Corvantis::WorldStatePart {
public:
    InteractionObjectStatePart();
};

}  // namespace GameLogic
