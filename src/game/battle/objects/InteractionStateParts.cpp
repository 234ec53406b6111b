/*
 * Registers the component stores of items and interaction objects when the two state parts are
 * constructed, and works out how far a capture has come.
 */
#include "game/battle/objects/InteractionStateParts.h"

#include "game/battle/objects/InteractionObjectData.h"

using Corvantis::ArchetypesStateExt::RegisterArchetype;

namespace GameLogic {

namespace {

constexpr int ITEMS_CAPACITY = 512;
constexpr int OBJECTS_CAPACITY = 64;

}  // namespace

float InteractionCapturable::GetCaptureProgress() const {
    const float captureTime = Require(data, "capture zone").captureTime;
    // A zone with no capture time counts as complete at once, which also avoids dividing by zero.
    // With a capture time of 4 and 1 left, progress is 0.75.
    return captureTime == 0 ? 1 : 1 - captureTimeLeft / captureTime;
}

InteractiveItemStatePart::InteractiveItemStatePart() {
    RegisterArchetype<WaitingToMagnetizeItem>(ITEMS_CAPACITY);
    RegisterArchetype<MagnetizeItem>(ITEMS_CAPACITY);
}

InteractionObjectStatePart::InteractionObjectStatePart() {
    // Items and objects both carry a handler, so it gets the larger capacity.
    RegisterArchetype<InteractionObjectHandler>(ITEMS_CAPACITY);
    RegisterArchetype<InteractionDestroyable>(OBJECTS_CAPACITY);
    RegisterArchetype<InteractionDestructible>(OBJECTS_CAPACITY);
    RegisterArchetype<InteractionCapturable>(OBJECTS_CAPACITY);
    RegisterArchetype<InteractionIsCaptured>(OBJECTS_CAPACITY);
}

}  // namespace GameLogic
