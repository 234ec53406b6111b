#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/view/helpers/WiredEvent.h"
#include "runtime/core/Event.h"

namespace GameLogic {

enum class GestureEventType { AppExit };
REFLECT_ENUM(GestureEventType, AppExit)

struct GestureEvent {
    Corvantis::EnumMask<GestureEventType> eventType;
    std::vector<WiredEvent> onGestureTriggered;

    /// Raises the events, and then quits if `eventType` says so.
    void Invoke() const;

    REFLECT(GestureEvent, (), eventType, onGestureTriggered)
};

/// Answers the back key while it is enabled.
class GestureHelper final : public Engine::Component {
public:
    GestureEvent onBackGesture;

private:
    void OnEnable() override;
    void OnDisable() override { _gestures.Dispose(); }
    void OnGestureBack() const { onBackGesture.Invoke(); }

    Subscription _gestures;

    REFLECT(GestureHelper, (Engine::Component), onBackGesture)
};

}  // namespace GameLogic
