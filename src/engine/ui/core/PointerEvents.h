#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

/// A component gets pointer events by implementing these. An event starts at the topmost graphic under the pointer and
/// rises to the first object that has an enabled handler for it; all such handlers on that object get it.
namespace Engine {

/// Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = PointerInput::MOUSE_ID;
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    /// Since its previous event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Wheel notches; +y is away from the player.
    Vec2 scrollDelta{0};
    /// The object whose graphic was under the pointer when it went down.
    Handle<SceneObject> pressedGraphic;
    bool dragging = false;
    bool eligibleForClick = false;
    /// Whether the pointer must travel a little before a drag begins.
    bool useDragThreshold = true;

    /// The left mouse button, or a finger.
    [[nodiscard]] bool IsPrimary() const { return button == MouseButton::Left; }
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Goes to the pressed object, wherever the pointer is by then, and even if the object has turned inactive.
/// It comes early when a drag takes the pointer to another object.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Pressed and released on the same object, with any mouse button. It never comes in the frame of the press.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IPointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual void OnPointerExit(const PointerEventData& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

/// A drag that has begun always ends, also when its object turns inactive.
class IDragHandler {
public:
    /// A pointer went down on it. It may clear `useDragThreshold` and `eligibleForClick`.
    virtual void OnPotentialDrag(PointerEventData&) {}
    /// False passes a drag that sets out that way to an object further up, if one accepts it.
    [[nodiscard]] virtual bool AcceptsDrag([[maybe_unused]] Vec2 direction) const { return true; }

    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// Makes its object the selected one when it is pressed.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectHandler() = default;
};

/// Return was pressed while its object is selected and nothing covers it.
class ISubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

}  // namespace Engine
