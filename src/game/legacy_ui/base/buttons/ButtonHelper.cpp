/*
 * Lets the base button handle each pointer event first, then raises one of two events, chosen by
 * the interactable flag as it stands after the base call. State changes reach further graphics
 * through two lambdas, which serve both the listed transitions and the button's own.
 */
#include "game/legacy_ui/base/buttons/ButtonHelper.h"

namespace Generic {

using namespace Engine;

void ButtonHelper::OnPointerDown(const PointerEventData& event) {
    Button::OnPointerDown(event);
    (Interactable() ? OnDownEvent : OnDownEvent_NotInteractive).Invoke();
}

void ButtonHelper::OnPointerUp(const PointerEventData& event) {
    Button::OnPointerUp(event);
    (Interactable() ? OnUpEvent : OnUpEvent_NotInteractive).Invoke();
}

void ButtonHelper::OnPointerClick(const PointerEventData& event) {
    Button::OnPointerClick(event);
    // The sounds are started before any click listener runs, so a listener that hides the button
    // or changes its flag cannot alter the choice of sounds.
    for (const auto& sound : Interactable() ? onClickSounds : onNonInteractableClickSounds) sound.Play();
    (Interactable() ? OnClickEvent : OnClickEvent_NotInteractive).Invoke();
}

void ButtonHelper::DoStateTransition(SelectionState state, bool instant) {
    // In an inactive hierarchy nothing changes, the base transition included.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    const auto tint = [&](const ColorBlock& colors, const Graphics& graphics) {
        for (Graphic* graphic : graphics) colors.Apply(graphic, state, instant);
    };
    const auto swap = [&](const SpriteState& sprites, const Graphics& graphics) {
        for (Graphic* graphic : graphics) sprites.Apply(graphic, state);
    };

    // These lists apply whatever the button's own transition mode is, unlike the extra graphics
    // below, which need a matching mode.
    for (const auto& transition : colorTintTransitions) tint(transition.colorBlock, transition.targetGraphics);
    for (const auto& transition : spriteStateTransitions) swap(transition.spriteState, transition.targetGraphics);

    Button::DoStateTransition(state, instant);
    if (Transition() == SelectableTransition::ColorTint) tint(Colors(), extraTargetGraphics);
    if (Transition() == SelectableTransition::SpriteSwap) swap(GetSpriteState(), extraTargetGraphics);
}

}  // namespace Generic
