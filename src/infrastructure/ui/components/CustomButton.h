/*
 * Describes a button with two extra lists of targets, one for swapping sprites and one for
 * tinting. Both are authored in content and applied in the override of DoStateTransition, after
 * the base button's own transition.
 */
#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Infrastructure {

// One image and the sprites it takes for the button's states.
struct SpriteStateTransition {
    Engine::Handle<Engine::Image> image;
    Engine::SpriteState spriteState;

    REFLECT(SpriteStateTransition, (), image, spriteState)
};

// One graphic and its own colours, independent of the other entries.
struct ColorTintTransition {
    Engine::Handle<Engine::Graphic> graphic;
    Engine::ColorBlock block;

    REFLECT(ColorTintTransition, (), graphic, block)
};

/// A button that shows its state on further images and graphics, besides its target.
class CustomButton final : public Engine::Button {
public:
    std::vector<SpriteStateTransition> spriteStateTransitions;
    std::vector<ColorTintTransition> colorTintTransitions;

    void SetDefaultColorBlockForTintTransitions();

private:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

    REFLECT(CustomButton, (Engine::Button), spriteStateTransitions, colorTintTransitions)
};

}  // namespace Infrastructure
