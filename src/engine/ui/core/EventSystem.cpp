/*
 * Turns the frame's raw input into calls on handler components. Each pointer keeps its state
 * between inputs, and an input first moves the pointer, which may begin a drag or change the
 * hover, before it counts as a press or release. The wheel and the submit key follow once the
 * pointers are done, so a press that changes the selection already counts for a submit in the same
 * frame. Targets are held as handles, because a handler may destroy what a later step would send
 * to.
 */
#include "engine/ui/core/EventSystem.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/core/Canvases.h"
#include "engine/ui/core/DesignFrame.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/PointerEvents.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine::EventSystem {
namespace {

/// In design units.
constexpr float DRAG_THRESHOLD = 8;

// `event` lives as long as the pointer and is what handlers receive, so a flag that
// `OnPotentialDrag` clears stays cleared until the next press.
struct Pointer {
    PointerEventData event;
    bool isDown = false;
    int64_t pressFrame = 0;
    Handle<SceneObject> hovered;
    Handle<SceneObject> pressed;
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
};

// `waiting` outlasts the frame: a held release, and whatever came after it, is taken up in the
// next one.
struct State {
    std::map<int, Pointer> pointers;
    std::deque<PointerInput> waiting;
    Handle<SceneObject> selected;
};

template <class Handler>
Handler* AsEnabled(Component* component) {
    // Checks the component's own flag only, so a target that has turned inactive still gets its
    // `OnPointerUp` or `OnEndDrag`. `FindHandler` is stricter, since an inactive object must not
    // become a new target.
    return component->Exists() && component->Enabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The first object, from `start` upwards, that has a handler which `accepts`.
template <class Handler, class Accepts>
SceneObject* FindHandler(SceneObject* start, Accepts accepts) {
    for (const Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
        for (Component* component : at->GetSceneObject().Components()) {
            const auto* handler = AsEnabled<Handler>(component);
            if (handler && component->IsActiveAndEnabled() && accepts(*handler)) return &at->GetSceneObject();
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    return FindHandler<Handler>(start, [](const Handler&) { return true; });
}

/// Any handler may destroy the object, or the handlers after it.
template <class Handler, class... Parameters, class... Args>
void Send(const SceneObject* target, void (Handler::*method)(Parameters...), Args&... args) {
    if (!target) return;
    for (Component* component : std::vector(target->Components().begin(), target->Components().end())) {
        if (auto* handler = AsEnabled<Handler>(component))
            Log::Catching([&] { (handler->*method)(args...); }, target->Name());
    }
}

SceneObject* ObjectAt(Vec2 position) {
    const Graphic* graphic = Canvases::Raycast(position);
    return graphic ? &graphic->GetSceneObject() : nullptr;
}

void Hover(Pointer& pointer, SceneObject* hit) {
    SceneObject* target = FindHandler<IPointerHoverHandler>(hit);
    if (target == pointer.hovered.Get()) return;
    // The new target is stored before the exit is sent, and read again for the enter, so nothing
    // is entered if the exit handler destroyed it.
    Send(std::exchange(pointer.hovered, target), &IPointerHoverHandler::OnPointerExit, pointer.event);
    Send(pointer.hovered, &IPointerHoverHandler::OnPointerEnter, pointer.event);
}

// Empties `pressed` before sending, so one press brings at most one `OnPointerUp`, even when a
// drag has let go before the release.
void LetGoOfPressed(Pointer& pointer) {
    Send(std::exchange(pointer.pressed, {}), &IPointerUpHandler::OnPointerUp, pointer.event);
}

// A press that never turned into a drag just loses its target here. Handlers of `OnEndDrag`
// already see `dragging` as false.
void EndDrag(Pointer& pointer) {
    const Handle<SceneObject> target = std::exchange(pointer.dragTarget, {});
    if (std::exchange(pointer.event.dragging, false)) Send(target, &IDragHandler::OnEndDrag, pointer.event);
}

void TryBeginDrag(Pointer& pointer) {
    PointerEventData& event = pointer.event;
    const Vec2 travel = event.position - event.pressPosition;
    // On a 1080 × 1920 screen the scale is 2, so the pointer must travel more than 16 pixels.
    // Travel counts from the press position, so slow moves add up.
    const float threshold = event.useDragThreshold ? DRAG_THRESHOLD * DesignFrame::ScaleFor(Screen::Size()) : 0;
    if (glm::length(travel) <= threshold) return;

    const auto accepts = [travel](const IDragHandler& handler) { return handler.AcceptsDrag(travel); };
    // The search begins at the present target itself. If nobody accepts the direction, that first
    // target keeps the drag.
    if (SceneObject* taker = FindHandler<IDragHandler>(pointer.dragTarget, accepts)) pointer.dragTarget = taker;
    event.dragging = true;
    Send(pointer.dragTarget, &IDragHandler::OnBeginDrag, event);

    // Pressing a button inside a draggable list and then dragging the list releases the button and
    // cancels its click. An object that takes both press and drag stays pressed and can still be
    // clicked.
    if (pointer.pressed != pointer.dragTarget) {
        event.eligibleForClick = false;
        LetGoOfPressed(pointer);
    }
}

void Follow(Pointer& pointer, Vec2 position, SceneObject* hit) {
    PointerEventData& event = pointer.event;
    event.delta = position - std::exchange(event.position, position);
    // The move that crosses the threshold sends `OnBeginDrag` and then `OnDrag` at once.
    if (pointer.dragTarget && event.delta != Vec2(0)) {
        if (!event.dragging) TryBeginDrag(pointer);
        if (event.dragging) Send(pointer.dragTarget, &IDragHandler::OnDrag, event);
    }
    // During a drag only the pressed object, or a hover handler above it, can be hovered. Once the
    // press was let go, nothing is.
    Hover(pointer, event.dragging ? pointer.pressed.Get() : hit);
}

void Press(Pointer& pointer, MouseButton button, SceneObject* hit) {
    PointerEventData& event = pointer.event;
    // Only the id and the position survive from before, so each press starts with no drag and the
    // threshold switched on.
    event = {.pointerId = event.pointerId,
             .button = button,
             .position = event.position,
             .pressPosition = event.position,
             .pressedGraphic = hit,
             .eligibleForClick = true};
    pointer.isDown = true;
    pointer.pressFrame = Time::FrameCount();
    // All targets are looked up before the first event goes out, since handlers may change the
    // hierarchy.
    pointer.clickTarget = FindHandler<IPointerClickHandler>(hit);
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    pointer.pressed = FindHandler<IPointerDownHandler>(hit);
    // An object that only handles clicks or releases also counts as pressed, which lets a drag
    // elsewhere take the press from it.
    if (!pointer.pressed)
        pointer.pressed = pointer.clickTarget ? pointer.clickTarget.Get() : FindHandler<IPointerUpHandler>(hit);

    // With no select handler under the pointer this passes null, so pressing empty space clears
    // the selection.
    Select(FindHandler<ISelectHandler>(hit));
    Send(pointer.dragTarget, &IDragHandler::OnPotentialDrag, event);
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, event);
}

/// `hit` is null for a pointer that was taken away.
void Release(Pointer& pointer, SceneObject* hit) {
    pointer.isDown = false;
    LetGoOfPressed(pointer);
    // A cancelled pointer has a null `hit`, which matches no click target. If both are null,
    // `Send` does nothing. The click goes out before `EndDrag`, so its handler can still see
    // `dragging`.
    if (pointer.event.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pointer.clickTarget.Get()) {
        Send(pointer.clickTarget, &IPointerClickHandler::OnPointerClick, pointer.event);
    }
    EndDrag(pointer);
    // A lifted finger is over nothing, while the mouse goes on hovering.
    if (pointer.event.pointerId != PointerInput::MOUSE_ID) Hover(pointer, nullptr);
}

void Process(Pointer& pointer, const PointerInput& input) {
    using enum PointerInput::Kind;
    // A pointer seen for the first time still carries the mouse's default id.
    pointer.event.pointerId = input.pointerId;
    SceneObject* hit = input.kind == Cancel ? nullptr : ObjectAt(input.position);
    Follow(pointer, input.position, hit);

    // The mouse is one pointer: while one of its buttons is down, the others do not count.
    const bool releases = input.kind == Cancel || (input.kind == Up && input.button == pointer.event.button);
    if (input.kind == Down && !pointer.isDown) {
        Press(pointer, input.button, hit);
    } else if (releases && pointer.isDown) {
        Release(pointer, hit);
    }
}

void ProcessPointers(State& state) {
    for (auto& [id, pointer] : state.pointers) {
        // Needs no input from the pointer, so the drag ends even if it rests. The press itself
        // stays until its release arrives.
        if (pointer.dragTarget && !pointer.dragTarget->ActiveInHierarchy()) EndDrag(pointer);
    }

    // New input queues behind what was held over, so a pointer's events keep their order.
    std::ranges::copy(Input::PointerInputs(), std::back_inserter(state.waiting));
    // A held tap stops the whole queue, other pointers included, until the next frame.
    while (!state.waiting.empty()) {
        const PointerInput input = state.waiting.front();
        Pointer& pointer = state.pointers[input.pointerId];
        // A quick tap is held for a frame, so that it shows, and whoever polls sees the press before the click.
        if (input.kind == PointerInput::Kind::Up && pointer.isDown && pointer.pressFrame == Time::FrameCount()) return;
        state.waiting.pop_front();

        // A mouse reports many moves a frame, and each would cost a hit test.
        const auto isMove = [&input](const PointerInput& other) {
            return other.kind == PointerInput::Kind::Move && other.pointerId == input.pointerId;
        };
        // Of successive moves by one pointer only the last is processed. Going from x = 8 through
        // 10 and 14 to 20 gives one event with a delta of 12, as the stored position has not
        // changed in between.
        if (!isMove(input) || state.waiting.empty() || !isMove(state.waiting.front())) Process(pointer, input);
    }
}

void ProcessWheel() {
    const PointerEventData event{.position = Input::MousePosition(), .scrollDelta = Input::MouseScrollDelta()};
    if (event.scrollDelta == Vec2(0)) return;
    Send(FindHandler<IScrollHandler>(ObjectAt(event.position)), &IScrollHandler::OnScroll, event);
}

void ProcessSubmit(SceneObject* selected) {
    if (!selected || !Input::GetKeyDown(Key::Return)) return;
    // The hit test at its centre may find a child such as a label; the search then rises from
    // there and must arrive at the selected object itself.
    SceneObject* onTop = ObjectAt(RectTransform::Of(*selected).ScreenRect().Center());
    if (FindHandler<ISubmitHandler>(onTop) == selected) Send(selected, &ISubmitHandler::OnSubmit);
}

}  // namespace

SceneObject* Selected() {
    return Static<State>().selected;
}

void Select(SceneObject* object) {
    Handle<SceneObject>& selected = Static<State>().selected;
    if (selected.Get() == object) return;
    // `Selected()` already returns the new object while `OnDeselect` runs.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    Send(selected, &ISelectHandler::OnSelect);
}

void ProcessInput() {
    ProcessPointers(Static<State>());
    ProcessWheel();
    ProcessSubmit(Selected());
}

}  // namespace Engine::EventSystem
