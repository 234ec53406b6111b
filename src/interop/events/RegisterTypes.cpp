/*
 * Registers the change events with the reflection system under the names they are stored by, and
 * has two of them leave out an unset time. `RegisterInteropTypes` has to run before events are
 * written or read through their interfaces.
 */
#include "interop/events/RegisterTypes.h"

#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "runtime/reflection/TypeOf.h"

namespace Ostrevan {

// An event without a time is written as those were before events had one, which is the form a backend reads.

void IncrementDailyRewardEvent::Describe(TypeBuilder<IncrementDailyRewardEvent>& type) {
    // The general description comes first; the next line then alters how one field is written.
    ChangeEvent::Describe(type);
    type.OmitDefault("acceptedTime", &IncrementDailyRewardEvent::acceptedTime);
}

void LogInEvent::Describe(TypeBuilder<LogInEvent>& type) {
    ChangeEvent::Describe(type);
    // A time left out reads back as the zero date, so the reward day is then judged by the server
    // clock.
    type.OmitDefault("acceptedTime", &LogInEvent::acceptedTime);
}

// Saves and the backend hold these names: never change one.
void RegisterInteropTypes() {
    // The groups don't follow the headers: both purchases stand under `Complex`, and `LogInEvent`
    // has a group of its own. Moving an event to a tidier group would change its stored name.
    TypeModule("Ostrevan.Interop")
        .Add<ChangeResourceEvent, ChangeResourcesEvent, PickUpResourceEvent>("Ostrevan.Interop.ChangeEvents.Inventory")
        .Add<SetCharacterSelectionEvent, SwapCharacterSelectionOrderEvent, UpgradeCharacterEvent,
             AddCharacterRewardExperienceEvent>("Ostrevan.Interop.ChangeEvents.Characters")
        .Add<SetSpellSelectionEvent, UpgradeSpellEvent>("Ostrevan.Interop.ChangeEvents.Spells")
        .Add<PurchaseCharacterLevelEvent, PurchaseSpellLevelEvent>("Ostrevan.Interop.ChangeEvents.Complex")
        .Add<SelectLevelEvent, PlaySelectedLevelEvent, ChangeActiveLevelStatusEvent, RefreshSpellCardsEvent,
             RevivePlayerEvent, EndActiveLevelEvent>("Ostrevan.Interop.ChangeEvents.LocationLevels")
        .Add<ClaimDailyRewardEvent, ClaimAllDailyRewardsEvent, IncrementDailyRewardEvent, RewardGroupEvent>(
            "Ostrevan.Interop.ChangeEvents.Rewards")
        .Add<LogInEvent>("Ostrevan.Interop.ChangeEvents.LogIn");
}

}  // namespace Ostrevan
