/*
 * Compares rewards by type id and through the event's own Equals, and rejects a reward that was
 * read without an event.
 */
#include "interop/rules/Reward.h"

#include "runtime/core/Exception.h"

namespace Ostrevan {

bool Reward::ModelEquals(const Reward& other) const {
    if (rewardTypeId != other.rewardTypeId) return false;
    return rewardEvent ? rewardEvent->Equals(other.rewardEvent.get()) : !other.rewardEvent;
}

void Reward::OnAfterDeserialize() const {
    if (!rewardEvent) throw FormatException("A reward needs its \"rewardEvent\".");
}

}  // namespace Ostrevan
