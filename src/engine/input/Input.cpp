/*
 * Gathers what the host reports about keys, mouse and fingers, and hands it to the game one frame
 * at a time. The reporting functions write to `reported`; in the frame loop's input phase
 * `BeginFrame` moves that to `frame`, which the queries read, and leaves behind a copy with just
 * the lasting state. Pointer inputs are checked against what is already down before they are
 * listed, and the fingers' part of that list feeds the `TouchTracker`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine::Input {
namespace {

using Kind = PointerInput::Kind;

/// A set of keys or buttons, with what happened to each since the last frame.
template <class Id>
struct Switches {
    using Bits = std::bitset<static_cast<size_t>(Id::Count)>;

    Bits held;
    Bits wentDown;
    Bits wentUp;

    static size_t IndexOf(Id id) { return static_cast<size_t>(id); }

    /// False when it was so already.
    bool Set(Id id, bool isDown) {
        // A repeated report leaves no edge: a held key that is reported down again sets neither
        // `wentDown` nor `wentUp`.
        if (held.test(IndexOf(id)) == isDown) return false;
        held.set(IndexOf(id), isDown);
        (isDown ? wentDown : wentUp).set(IndexOf(id));
        return true;
    }

    [[nodiscard]] bool IsHeld(Id id) const { return held.test(IndexOf(id)); }
    /// A tap within one frame counts as held in that frame, so that it is never lost.
    [[nodiscard]] bool WasHeld(Id id) const { return IsHeld(id) || WentDown(id); }
    [[nodiscard]] bool WentDown(Id id) const { return wentDown.test(IndexOf(id)); }
    [[nodiscard]] bool WentUp(Id id) const { return wentUp.test(IndexOf(id)); }
};

/// The devices, with what they did since the last frame.
struct Devices {
    Switches<Key> keys;
    Switches<Key>::Bits repeats;
    Switches<MouseButton> buttons;
    Vec2 mousePosition{0};
    Vec2 scroll{0};
    std::string text;
    std::vector<PointerInput> pointerInputs;
    /// Where each finger that is down was last seen.
    std::vector<PointerInput> fingers;

    // What the next frame's reports start from. Held keys and buttons, the mouse's place and the
    // fingers carry over, while the members left out here, such as scroll and text, start empty.
    [[nodiscard]] Devices AtRest() const {
        return {.keys = {keys.held}, .buttons = {buttons.held}, .mousePosition = mousePosition, .fingers = fingers};
    }
};

/// Turns the fingers' inputs into one `Touch` each per frame. A finger's beginning always has a frame to itself.
class TouchTracker {
public:
    // The span is good until the next `Advance`, which removes and adds elements.
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }

    // Postponed inputs go before the new ones, so a finger's inputs are applied in the order they
    // came. A down, a move and an up reported within one frame take two frames to show: first
    // `Began`, then `Ended` with the whole way as its delta.
    void Advance(std::span<const PointerInput> inputs) {
        // An ended touch has been shown for one frame by now. It must go before the inputs are
        // applied, or a new press with the same id would find it and have to wait again.
        std::erase_if(_touches, HasEnded);
        for (Touch& touch : _touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

        std::vector<PointerInput> pending = std::exchange(_postponed, {});
        pending.insert(pending.end(), inputs.begin(), inputs.end());
        for (const PointerInput& input : pending) {
            if (input.pointerId == PointerInput::MOUSE_ID) continue;
            // Once one input of a finger waits, its later ones wait behind it, which keeps their
            // order.
            const bool mustWait = std::ranges::count(_postponed, input.pointerId, &PointerInput::pointerId) > 0;
            if (mustWait || !TryApply(input)) _postponed.push_back(input);
        }
    }

private:
    static bool HasEnded(const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    }

    bool TryApply(const PointerInput& input) {
        const auto touch = std::ranges::find(_touches, input.pointerId, &Touch::fingerId);
        if (touch == _touches.end()) {
            _touches.push_back({input.pointerId, TouchPhase::Began, input.position});
            return true;
        }
        // False sends the input to the next frame: a beginning must be seen by itself, and an
        // ended touch has to be removed before its id can begin anew.
        if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;

        // Several moves add up: from x = 10 to 12 and then to 15 gives a delta of 2 + 3 = 5.
        touch->delta += input.position - std::exchange(touch->position, input.position);
        touch->phase = input.kind == Kind::Up       ? TouchPhase::Ended
                       : input.kind == Kind::Cancel ? TouchPhase::Cancelled
                                                    : TouchPhase::Moved;
        return true;
    }

    std::vector<Touch> _touches;
    std::vector<PointerInput> _postponed;
};

struct InputState {
    Devices reported;
    Devices frame;
    TouchTracker touches;
    bool isTextEntryActive = false;
    // The subscription holds `this`, so the state must stay at one address. It is made when the
    // state is first used.
    Subscription frameHook = FrameLoop::On(FramePhase::Input).Subscribe(this, &InputState::BeginFrame);

    void BeginFrame() {
        // The copy at rest is made before `exchange` moves `reported` away, so held keys outlast
        // the frame in which they went down. The touches read the new `frame` and must therefore
        // come second.
        frame = std::exchange(reported, reported.AtRest());
        touches.Advance(frame.pointerInputs);
    }
};

InputState& State() {
    return Static<InputState>();
}

bool IsSteering(Key key) {
    return !State().isTextEntryActive && GetKey(key);
}

float Axis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
    const bool isPositive = IsSteering(positive) || IsSteering(otherPositive);
    const bool isNegative = IsSteering(negative) || IsSteering(otherNegative);
    // Opposite keys cancel out: with A and D both held this is 1 - 1 = 0.
    return static_cast<float>(isPositive - isNegative);
}

// These two are false for an input that makes no sense, such as the release of what was never pressed.

bool TrackMouse(Devices& devices, const PointerInput& input) {
    // The position is taken even from an input that is then rejected.
    devices.mousePosition = input.position;
    // A cancel counts as a release, since only `Down` sets the button.
    return input.kind == Kind::Move || devices.buttons.Set(input.button, input.kind == Kind::Down);
}

bool TrackFinger(Devices& devices, const PointerInput& input) {
    const auto finger = std::ranges::find(devices.fingers, input.pointerId, &PointerInput::pointerId);
    const bool isDown = finger != devices.fingers.end();
    // A down needs a finger that is not down yet; a move, an up or a cancel needs one that is.
    if (isDown == (input.kind == Kind::Down)) return false;

    if (input.kind == Kind::Down) {
        devices.fingers.push_back(input);
    } else if (input.kind == Kind::Move) {
        // Kept up to date because `ReleaseAll` cancels the finger at this place.
        finger->position = input.position;
    } else {
        devices.fingers.erase(finger);
    }
    return true;
}

}  // namespace

bool GetKey(Key key) {
    return State().frame.keys.WasHeld(key);
}

bool GetKeyDown(Key key) {
    return State().frame.keys.WentDown(key);
}

bool GetKeyUp(Key key) {
    return State().frame.keys.WentUp(key);
}

bool GetKeyRepeat(Key key) {
    return State().frame.repeats.test(Switches<Key>::IndexOf(key));
}

const std::string& TypedText() {
    return State().frame.text;
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return Axis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    if (name == "Vertical") return Axis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    throw ArgumentException("There is no input axis [ " + std::string(name) + " ].", "name");
}

bool GetButton(std::string_view name) {
    if (name == "Fire2") return IsSteering(Key::Space);
    throw ArgumentException("There is no input button [ " + std::string(name) + " ].", "name");
}

void SetTextEntryActive(bool isActive) {
    State().isTextEntryActive = isActive;
}

Vec2 MousePosition() {
    return State().frame.mousePosition;
}

bool GetMouseButton(MouseButton button) {
    return State().frame.buttons.WasHeld(button);
}

bool GetMouseButtonDown(MouseButton button) {
    return State().frame.buttons.WentDown(button);
}

bool GetMouseButtonUp(MouseButton button) {
    return State().frame.buttons.WentUp(button);
}

Vec2 MouseScrollDelta() {
    return State().frame.scroll;
}

std::span<const Touch> Touches() {
    return State().touches.Touches();
}

int TouchCount() {
    return CountOf(Touches());
}

const Touch& GetTouch(int index) {
    return At(Touches(), index);
}

// Views this frame's list, which the next `BeginFrame` replaces, so the span must not be kept.
std::span<const PointerInput> PointerInputs() {
    return State().frame.pointerInputs;
}

void ReportKey(Key key, bool isDown) {
    Devices& devices = State().reported;
    devices.keys.Set(key, isDown);
    // Set on the first press too. On a repeat this is the only trace, as `Set` has then changed
    // nothing.
    if (isDown) devices.repeats.set(Switches<Key>::IndexOf(key));
}

void ReportText(std::string_view text) {
    State().reported.text += text;
    if (text.find('~') == std::string_view::npos) return;
    // Down and up at once leave `held` clear, yet `WasHeld` is true for that one frame through
    // `wentDown`.
    ReportKey(Key::Tilde, true);
    ReportKey(Key::Tilde, false);
}

void ReportPointer(const PointerInput& input) {
    Devices& devices = State().reported;
    const auto track = input.pointerId == PointerInput::MOUSE_ID ? TrackMouse : TrackFinger;
    if (track(devices, input)) devices.pointerInputs.push_back(input);
}

void ReportScroll(Vec2 notches) {
    State().reported.scroll += notches;
}

// Goes through the same functions as the host's reports, so the releases show in the next frame as
// ordinary ups and cancels. Keys and buttons that are not held are turned away by `Set` and leave
// no trace.
void ReleaseAll() {
    Devices& devices = State().reported;
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) ReportKey(Key(key), false);
    for (int button = 0; button < static_cast<int>(MouseButton::Count); ++button) {
        ReportPointer({.kind = Kind::Cancel, .position = devices.mousePosition, .button = MouseButton(button)});
    }
    // Loops over a copy, because each cancel erases its finger from `devices.fingers`.
    for (const PointerInput& finger : std::vector(devices.fingers)) {
        ReportPointer({Kind::Cancel, finger.pointerId, finger.position});
    }
}

}  // namespace Engine::Input
