#pragma once

#include "engine/ui/controls/Selectable.h"
#include "runtime/core/Event.h"

namespace Engine {

/// A control that is clicked. While it is held, it and all on it are drawn a little smaller; its transform is
/// untouched.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    /// By the primary pointer button or by submit, and only while it is interactable.
    Event<> Clicked;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

    void Modify(CanvasState& state) const override;

private:
    void SinkTo(float share);

    /// How far the ends of its longer side draw in. A button as large as a page stays as it is.
    float _pressDepth = 4;
    float _sunkShare = 0;
    Tween _sinking;

    REFLECT(Button, (Selectable), _pressDepth)
};

}  // namespace Engine
