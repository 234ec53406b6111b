#pragma once

#include <optional>

#include "engine/ui/core/PointerEvents.h"
#include "engine/ui/core/UIBehaviour.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// A control that follows one pointer at a time, and sizes itself by the room that it has: at the end of the frame in
/// which it is enabled, and after each change of resolution. Disabling it lets the pointer go.
class TouchControl : public Engine::UIBehaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IDragHandler,
                     public Engine::IPointerUpHandler {
public:
    [[nodiscard]] bool IsHeld() const { return _pointerId.has_value(); }

    void OnPointerDown(const Engine::PointerEventData& event) final;
    void OnDrag(const Engine::PointerEventData& event) final;
    void OnPointerUp(const Engine::PointerEventData& event) final;

protected:
    virtual void InitializeVariables() = 0;

    // Positions are screen pixels.
    virtual void OnPressed(Vec2 position) = 0;
    virtual void OnMoved(Vec2 position) = 0;
    /// Without a position when it was disabled while it was held.
    virtual void OnReleased(std::optional<Vec2> position) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    void Release(std::optional<Vec2> position);

    std::optional<int> _pointerId;
    Subscriptions _sizing;

    REFLECT(TouchControl, (Engine::UIBehaviour))
};

}  // namespace GameUI
