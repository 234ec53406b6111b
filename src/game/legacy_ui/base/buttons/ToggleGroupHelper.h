#pragma once

#include <vector>

#include "engine/ui/core/UIBehaviour.h"

namespace Generic {

class ToggleHelper;

/// Keeps at most one of its toggles on, and exactly one unless switching off is allowed.
/// They are listed in the order in which they were enabled.
class ToggleGroupHelper final : public Engine::UIBehaviour {
public:
    [[nodiscard]] bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    void RegisterToggle(ToggleHelper& toggle);
    void UnregisterToggle(ToggleHelper& toggle);

    /// Switches all the others off. Throws for a toggle that is not a member.
    void NotifyToggleOn(ToggleHelper* toggle, bool notify = true);
    /// Switches on the first if one must be, and switches off all but the first that is.
    void EnsureValidState();
    /// Even where switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

    [[nodiscard]] bool AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }
    [[nodiscard]] std::vector<ToggleHelper*> ActiveToggles() const;
    [[nodiscard]] ToggleHelper* GetFirstActiveToggle() const;

private:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

    [[nodiscard]] bool Contains(const ToggleHelper* toggle) const;
    void SwitchOffAllBut(const ToggleHelper* kept, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Engine::Handle<ToggleHelper>> _toggles;

    REFLECT(ToggleGroupHelper, (Engine::UIBehaviour), _allowSwitchOff)
};

}  // namespace Generic
