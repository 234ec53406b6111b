/*
 * Draws one squad slot as a toggle: the character's icon and name when it is filled, an indicator
 * when it is empty. A show draws the slot once and then subscribes to the squad service, so later
 * changes run through the same drawing code. Hiding the toggle or clearing its layout ends the
 * subscription.
 */
#include "game/screens/squad/SquadToggle.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SquadService.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/screens/widgets/LocalizationKeys.h"
#include "generic/scene/SceneObjectExt.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

constexpr auto EMPTY_SLOT_INDICATORS = Corvantis::EnumMask<>::From(GameIndicatorType::FreeSquadSlotAndHaveFreeCharacter,
                                                                   GameIndicatorType::CharacterUpgrade);

}  // namespace

UIButtonArgs SquadToggle::GetButtonArgs() const {
    UIButtonArgs button = UIButtonArgs::From(GetArgs());
    // Either link can be null, for a toggle without a slot or a slot without a character; the
    // button then keeps its plain arguments.
    if (const CharacterClientModel* character = Model() ? Model()->Character() : nullptr) {
        button.icon = character->MetaConfig().tinyIcon;
        button.labelLocArgs = CharacterLocalizationExt::GetLocKey(*character);
    }
    return button;
}

void SquadToggle::OnInitialized() {
    _service = &Corvantis::ServiceLocator<SquadService>::Get();
}

void SquadToggle::OnLayoutInstalled() {
    if (Layout().character) CreateWidget(_character, Layout().character);
    if (Layout().indicator) CreateWidget(_indicator, Layout().indicator);
    if (Layout().sortingOverrider) Layout().sortingOverrider->Setup(Layer());
}

void SquadToggle::OnLayoutCleared() {
    _slotChanges.Dispose();
    // The next layout may lack these optional parts, and a pointer left over would pass the null
    // tests in `OnSlotUpdated`.
    _character = nullptr;
    _indicator = nullptr;
}

void SquadToggle::OnShow(Args& args) {
    // Its group opens it once before it hands it a slot.
    if (!args.model) return Reset(/*deactivate=*/false);

    OnSlotUpdated(*args.model);
    _slotChanges = _service->SlotUpdated.Subscribe(this, &SquadToggle::OnSlotUpdated);
}

void SquadToggle::OnSlotUpdated(const SquadSlotClientModel& slot) {
    // The event is shared by the slots, so this compares addresses: the service must report the
    // very object that the arguments point to.
    if (&slot != Model()) return;

    SetEmpty(slot.IsEmpty());
    if (slot.IsEmpty()) {
        if (_indicator) _indicator->Show(EMPTY_SLOT_INDICATORS);
        return;
    }
    if (_indicator) _indicator->Hide();
    if (_character) CharacterWidgetExt::Show(*_character, slot.Character());
    // Not reached for an empty slot, whose icon `SetEmpty` has hidden instead.
    ShowButton();
}

void SquadToggle::SetEmpty(bool isEmpty) const {
    if (Layout().icon) Layout().icon->GetSceneObject().SetActive(!isEmpty);
    Generic::SceneObjectExt::SetActive(Layout().filledGroup, !isEmpty);
    Generic::SceneObjectExt::SetActive(Layout().emptyGroup, isEmpty);
}

}  // namespace GameUI
