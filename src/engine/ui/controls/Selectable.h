#pragma once

#include "engine/render/draw2d/Sprite.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/PointerEvents.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };
REFLECT_ENUM(SelectableTransition, None, ColorTint, SpriteSwap, Animation)

/// A tint for each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
    Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
    Color selectedColor{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
    Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    /// With the multiplier applied, to alpha too. Black for a value that is no state.
    [[nodiscard]] Color TintFor(SelectionState state) const;
    /// Fades the graphic to it in unscaled time. Null is skipped.
    void Apply(Graphic* graphic, SelectionState state, bool instant) const;

    REFLECT(ColorBlock, (), normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
            fadeDuration)
};

/// A sprite for each state but the normal one.
struct SpriteState {
    const Sprite* highlightedSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    const Sprite* selectedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;

    [[nodiscard]] const Sprite* SpriteFor(SelectionState state) const;
    /// Makes it the override sprite. Anything but an image is skipped.
    void Apply(Graphic* graphic, SelectionState state) const;

    REFLECT(SpriteState, (), highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
};

/// The base of controls: follows the pointer through the five states and shows them on a target graphic.
/// It gets pointer events whether or not it is interactable.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public ISelectHandler {
public:
    /// Its own flag.
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// That flag, and those of the canvas groups above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentSelectionState() const;

    /// Unless set, the first graphic on its object or below.
    [[nodiscard]] Graphic* TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    [[nodiscard]] const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    [[nodiscard]] const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& sprites);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// Greys out all on it while it is not interactable, if it is told to.
    void Modify(CanvasState& state) const override;

    void OnCanvasGroupChanged() override { RefreshState(); }
    void OnTransformParentChanged() override { RefreshState(); }
    /// Finds the target graphic, and makes the whole rect take pointers.
    void OnContentLoaded() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows a state: whenever it changes, at once on enabling, and as normal on disabling.
    virtual void DoStateTransition(SelectionState state, bool instant);

    /// Whether it should act on the player's input.
    [[nodiscard]] bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    void SetFlag(bool& flag, bool value);
    void RefreshState();
    void ShowState(bool instant);

    bool _interactable = true;
    /// Its own flag alone counts here: a window that disarms its controls while it opens does not grey them.
    bool _greyWhenNotInteractable = false;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    Handle<Graphic> _targetGraphic;

    SelectionState _shownState = SelectionState::Normal;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _isSelected = false;

    REFLECT(Selectable, (UIBehaviour), _interactable, _greyWhenNotInteractable, _transition, _colors, _spriteState,
            _targetGraphic)
};

}  // namespace Engine
