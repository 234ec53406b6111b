/*
 * Turns the squad's slots into a toggle group and reports what the player picks. The toggle array
 * is built at the first show and then reused, and both lookups and selection by index are checked
 * against it. A toggle that comes on goes out as `Selected`; a click first makes the selection and
 * then goes out as `Clicked`.
 */
#include "game/screens/squad/SquadSelectorWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SquadService.h"

using namespace Game;
using Ostrevan::IsIndexOf;

namespace GameUI {
namespace {

SharedArray<SquadToggleArgs> CollectToggles(const SquadService& squad) {
    SharedArray<SquadToggleArgs> toggles(squad.Length());
    // Each toggle keeps the address of a slot, so the slots have to outlive the array.
    for (int index = 0; index < squad.Length(); ++index) toggles[index].model = &squad[index];
    return toggles;
}

}  // namespace

int SquadSelectorWidget::SelectedIndex() const {
    const std::vector<int>& indexes = _toggleGroup->SelectedIndexes();
    return indexes.empty() ? -1 : indexes.front();
}

const SquadSlotClientModel* SquadSelectorWidget::SelectedSlot() const {
    const int index = SelectedIndex();
    return IsIndexOf(index, _toggles) ? _toggles[index].model : nullptr;
}

bool SquadSelectorWidget::Select(int index, bool immediate) {
    return IsIndexOf(index, _toggles) && _toggleGroup->Select(index, immediate);
}

void SquadSelectorWidget::OnLayoutInstalled() {
    CreateWidget(_toggleGroup, Layout().toggleGroup);
    KeepWithLayout(_toggleGroup->Toggled.Subscribe(this, &SquadSelectorWidget::OnToggled));
    KeepWithLayout(_toggleGroup->Clicked.Subscribe(this, &SquadSelectorWidget::OnClicked));
}

void SquadSelectorWidget::OnShow() {
    if (!_toggles) _toggles = CollectToggles(Corvantis::ServiceLocator<SquadService>::Get());
    // A selection fills up from the first index by itself.
    _toggleGroup->Show({.toggles = _toggles}, /*immediate=*/true);
}

void SquadSelectorWidget::OnToggled(SquadToggle& toggle, int index, bool selected, bool) {
    if (selected) Selected.Invoke(toggle, index);
}

void SquadSelectorWidget::OnClicked(SquadToggle& toggle, int index) {
    // The result is ignored, because a click on the slot already selected still has to reach the
    // listeners of `Clicked`.
    Select(index);
    Clicked.Invoke(toggle, index);
}

}  // namespace GameUI
