/*
 * Keeps the toggles of a group exclusive by switching off those that are not to stay on. Group and
 * toggle call each other: a toggle sets its own value, then notifies the group, which calls
 * SetIsOn(false) on the others. Each of those asks the group in turn, finds the kept one on, and
 * so stays off.
 */
#include "game/legacy_ui/base/buttons/ToggleGroupHelper.h"

#include <fmt/format.h>

#include "game/legacy_ui/base/buttons/ToggleHelper.h"

namespace Generic {

void ToggleGroupHelper::RegisterToggle(ToggleHelper& toggle) {
    // Registering twice keeps the first place in the list.
    if (!Contains(&toggle)) _toggles.emplace_back(toggle);
}

void ToggleGroupHelper::UnregisterToggle(ToggleHelper& toggle) {
    std::erase(_toggles, Engine::Handle<ToggleHelper>(toggle));
}

void ToggleGroupHelper::NotifyToggleOn(ToggleHelper* toggle, bool notify) {
    // Null counts as not being a member, and is reported with an empty name.
    if (!Contains(toggle)) {
        throw ArgumentException(
            fmt::format("Toggle {} is not part of ToggleGroup {}", toggle ? toggle->Name() : "", Name()));
    }
    SwitchOffAllBut(toggle, notify);
}

void ToggleGroupHelper::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) _toggles.front()->SetIsOn(true);
    SwitchOffAllBut(GetFirstActiveToggle(), /*notify=*/true);
}

void ToggleGroupHelper::SetAllTogglesOff(bool notify) {
    // Without this, the last toggle to go off would find none on in its group and switch itself
    // back on.
    const bool wasAllowed = std::exchange(_allowSwitchOff, true);
    SwitchOffAllBut(nullptr, notify);
    _allowSwitchOff = wasAllowed;
}

std::vector<ToggleHelper*> ToggleGroupHelper::ActiveToggles() const {
    std::vector<ToggleHelper*> active;
    for (ToggleHelper* toggle : _toggles) {
        if (toggle && toggle->IsOn()) active.push_back(toggle);
    }
    return active;
}

ToggleHelper* ToggleGroupHelper::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

bool ToggleGroupHelper::Contains(const ToggleHelper* toggle) const {
    return toggle && std::ranges::any_of(_toggles, [toggle](const auto& member) { return member.Get() == toggle; });
}

void ToggleGroupHelper::SwitchOffAllBut(const ToggleHelper* kept, bool notify) {
    // The loop walks a separate list, because SetIsOn can run listeners that add or remove
    // members.
    for (ToggleHelper* toggle : ActiveToggles()) {
        if (toggle != kept) toggle->SetIsOn(false, notify);
    }
}

}  // namespace Generic
