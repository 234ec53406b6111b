#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "infrastructure/audio/legacy/SoundPlayer.h"

namespace Generic {

/// The button of the screen objects. It also reports what happens while it is not interactable, and any number of
/// graphics can follow its state.
///
/// Its events take any pointer button and go by its own flag alone, whatever the canvas groups above it say.
class ButtonHelper : public Engine::Button {
public:
    using Graphics = std::vector<Engine::Handle<Engine::Graphic>>;

    struct ColorTintTransition {
        Engine::ColorBlock colorBlock;
        Graphics targetGraphics;

        void SetupDefaultColors() { colorBlock = {}; }

        REFLECT(ColorTintTransition, (), colorBlock, targetGraphics)
    };

    struct SpriteStateTransition {
        Engine::SpriteState spriteState;
        Graphics targetGraphics;

        REFLECT(SpriteStateTransition, (), spriteState, targetGraphics)
    };

    Event<> OnDownEvent;
    Event<> OnDownEvent_NotInteractive;
    Event<> OnUpEvent;
    Event<> OnUpEvent_NotInteractive;
    Event<> OnClickEvent;
    Event<> OnClickEvent_NotInteractive;

    /// For the retired sound engine, which logs an error for each: give the button a pointer trigger instead.
    std::vector<Infrastructure::OneShotSoundPlayer> onClickSounds;
    std::vector<Infrastructure::OneShotSoundPlayer> onNonInteractableClickSounds;

    std::vector<ColorTintTransition> colorTintTransitions;
    std::vector<SpriteStateTransition> spriteStateTransitions;
    /// They follow the button's own transition, with its target graphic.
    Graphics extraTargetGraphics;

    void Show(bool show = true) const { GetSceneObject().SetActive(show); }
    void Hide() const { Show(false); }

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

    REFLECT(ButtonHelper, (Engine::Button), onClickSounds, onNonInteractableClickSounds, colorTintTransitions,
            spriteStateTransitions, extraTargetGraphics)
};

}  // namespace Generic
