/*
 * Turns the pointer events of a layout into stick axes. The first finger down claims the stick by
 * its id, drags with that id move it, and its release, a hide or a dispose puts everything back.
 * Positions are measured in the frame's own space, so the axes do not depend on where the frame
 * has jumped to.
 */
#include "infrastructure/ui/controls/JoystickWidget.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UITweens.h"

namespace Infrastructure {

using namespace Engine;

void JoystickWidgetLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    FindPart(frameTransform, "Frame");
    FindPart(stickTransform, "Stick");
    GetSceneObject().GetOrAddComponent<Graphic>();
}

void JoystickWidget::OnLayoutInstalled() {
    JoystickWidgetLayout& layout = Layout();
    KeepWithLayout(layout.Dragged.Subscribe(this, &JoystickWidget::OnDrag));
    KeepWithLayout(layout.PointerUp.Subscribe(this, &JoystickWidget::OnPointerUp));
    KeepWithLayout(layout.PointerDown.Subscribe(this, &JoystickWidget::OnPointerDown));

    // Taken before any press moves the frame, since `Clear` returns it to this place.
    _initialCenterPosition = layout.frameTransform->AnchoredPosition();
    _radius = layout.frameTransform->Size().x / 2;
    SetAxes(Vec2(0));
    BuildPressAnimation();
}

void JoystickWidget::BuildPressAnimation() {
    const JoystickWidgetLayout& layout = Layout();
    _pressAnimation = Sequence::Create();
    // One sequence serves every press, forwards on touch and backwards on release, so it must not
    // start by itself or be killed on reaching its end.
    _pressAnimation.Pause().SetAutoKill(false).SetOwner(layout.Guard());
    for (const Handle<RectTransform>& part : {layout.frameTransform, layout.stickTransform}) {
        Image* image = part->GetComponent<Image>();
        if (!image) continue;
        _pressAnimation.Join(TweenColor(*image, layout.pressColor, layout.colorTweenDuration).From(layout.normalColor));
    }
}

void JoystickWidget::OnPointerDown(const PointerEventData& event) {
    // While one finger holds the stick, further ones are ignored.
    if (_lastPointerId) return;
    _lastPointerId = event.pointerId;
    Layout().frameTransform->SetLocalPosition({Root()->ScreenToLocal(event.position), 0});
    _pressAnimation.PlayForward();
}

void JoystickWidget::OnDrag(const PointerEventData& event) {
    if (_lastPointerId != event.pointerId) return;

    Vec2 point = Layout().frameTransform->ScreenToLocal(event.position);
    // A frame without width has no range: the stick stays centred, and nothing is divided by 0.
    if (_radius <= 0) {
        point = Vec2(0);
    } else if (const float distance = glm::length(point); distance > _radius) {
        // Pulls the point back onto the rim and keeps its direction. With a radius of 100, a
        // finger at (300, 400) is 500 away, which gives (60, 80) and axes of (0.6, 0.8).
        point = _radius * point / distance;
    }
    Layout().stickTransform->SetLocalPosition({point, 0});
    SetAxes(_radius > 0 ? point / _radius : point);
}

void JoystickWidget::OnPointerUp(const PointerEventData& event) {
    if (_lastPointerId == event.pointerId) Clear();
}

void JoystickWidget::Clear() {
    _lastPointerId.reset();
    // A hide or a dispose can come without a layout; the finger and the axes are reset all the
    // same.
    if (HasLayout()) {
        Layout().frameTransform->SetAnchoredPosition(_initialCenterPosition);
        Layout().stickTransform->SetLocalPosition(Vec3(0));
    }
    SetAxes(Vec2(0));
    _pressAnimation.PlayBackwards();
}

void JoystickWidget::SetAxes(Vec2 axes) {
    // Stored before the event, so that a listener which reads `Axes` sees the new value.
    _axes = axes;
    Updated.Invoke(axes);
}

}  // namespace Infrastructure
