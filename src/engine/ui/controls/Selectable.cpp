/*
 * Boils the pointer, selection and interactable flags down to one state and shows it as a tint or
 * a swapped sprite. The event handlers only set a flag; RefreshState then compares the resulting
 * state with the one last shown and fades to it if they differ. Enabling the control or changing
 * its look goes straight to ShowState, which applies the state at once.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Canvases.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

Color ColorBlock::TintFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return normalColor * colorMultiplier;
        case SelectionState::Highlighted: return highlightedColor * colorMultiplier;
        case SelectionState::Pressed: return pressedColor * colorMultiplier;
        case SelectionState::Selected: return selectedColor * colorMultiplier;
        case SelectionState::Disabled: return disabledColor * colorMultiplier;
    }
    return Color::Black() * colorMultiplier;
}

void ColorBlock::Apply(Graphic* graphic, SelectionState state, bool instant) const {
    if (graphic) graphic->CrossFadeColor(TintFor(state), instant ? 0 : fadeDuration, true, true);
}

const Sprite* SpriteState::SpriteFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedSprite;
        case SelectionState::Pressed: return pressedSprite;
        case SelectionState::Selected: return selectedSprite;
        case SelectionState::Disabled: return disabledSprite;
        // Normal has no sprite of its own, so Apply passes null as the override.
        default: return nullptr;
    }
}

void SpriteState::Apply(Graphic* graphic, SelectionState state) const {
    // The cast gives null for a missing graphic and for one that is not an Image, and both are
    // left as they are.
    if (auto* image = dynamic_cast<Image*>(graphic)) image->SetOverrideSprite(SpriteFor(state));
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

void Selectable::Modify(CanvasState& state) const {
    // Looks at the control's own switch only, so a canvas group that blocks interaction does not
    // cause greying here.
    if (_greyWhenNotInteractable && !_interactable) state.greyscale = true;
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order of these tests is the precedence. Sliding off while holding the button falls back
    // to Selected or Normal, and sliding on again shows Pressed once more. A selected control does
    // not show highlighting.
    if (_isPointerDown && _isPointerInside) return SelectionState::Pressed;
    if (_isSelected) return SelectionState::Selected;
    return _isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    ShowState(true);
}

void Selectable::SetTransition(SelectableTransition transition) {
    _transition = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ShowState(true);
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
    _spriteState = sprites;
    ShowState(true);
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (event.IsPrimary()) SetFlag(_isPointerDown, true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    SetFlag(_isPointerDown, false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    SetFlag(_isPointerInside, true);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    SetFlag(_isPointerInside, false);
}

void Selectable::OnSelect() {
    SetFlag(_isSelected, true);
}

void Selectable::OnDeselect() {
    SetFlag(_isSelected, false);
}

void Selectable::OnContentLoaded() {
    // The search comes before the next line adds a bare graphic for hits, which could otherwise be
    // picked as the one to tint.
    if (!_targetGraphic) _targetGraphic = GetComponentInChildren<Graphic>();
    if (!GetComponent<Graphic>()) GetSceneObject().AddComponent<Graphic>();
    GetComponent<Graphic>()->SetRaycastTarget(true);
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!_targetGraphic) _targetGraphic = GetComponentInChildren<Graphic>();
}

void Selectable::OnEnable() {
    ShowState(true);
}

void Selectable::OnDisable() {
    // Clears the flags so that a press or hover from before does not show when the control is
    // enabled again.
    _isPointerDown = _isPointerInside = _isSelected = false;
    if (EventSystem::Selected() == &GetSceneObject()) EventSystem::Select(nullptr);
    // Applies the look directly, because ShowState does nothing for a control that is not active.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition == SelectableTransition::ColorTint) _colors.Apply(_targetGraphic, state, instant);
    if (_transition == SelectableTransition::SpriteSwap) _spriteState.Apply(_targetGraphic, state);
}

void Selectable::SetFlag(bool& flag, bool value) {
    flag = value;
    RefreshState();
}

void Selectable::RefreshState() {
    // Without this comparison, each event would start the fade again though the state is the same.
    if (CurrentSelectionState() != _shownState) ShowState(false);
}

void Selectable::ShowState(bool instant) {
    // A change made while inactive is not lost: OnEnable works out the state afresh and shows it
    // without a fade.
    if (!IsActiveAndEnabled()) return;
    _shownState = CurrentSelectionState();
    DoStateTransition(_shownState, instant);
}

}  // namespace Engine
