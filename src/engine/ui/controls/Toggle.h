#pragma once

#include "engine/ui/controls/Selectable.h"
#include "runtime/core/Event.h"

namespace Engine {

/// What a `SnapPager` needs of the toggles that show its pages.
class IToggle {
public:
    virtual void SetIsOnWithoutNotify(bool isOn) = 0;
    [[nodiscard]] virtual Event<bool>& ValueChangedEvent() = 0;

protected:
    ~IToggle() = default;
};

/// A control that a click switches on and off. Its part "Check" is active while it is on.
class Toggle : public Selectable, public IToggle, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> ValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) override;
    [[nodiscard]] Event<bool>& ValueChangedEvent() override { return ValueChanged; }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
    void OnContentLoaded() override;

private:
    bool _isOn = false;
    Handle<Transform> _check;

    REFLECT(Toggle, (Selectable), _isOn, _check)
};

}  // namespace Engine
