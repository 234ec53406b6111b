#pragma once

#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

/// A highlight with a second switch that is independent of the first: the look of a toggle.
class OnOffHighlightHelper final : public HighlightHelper {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> off;
    std::vector<Engine::Handle<Engine::SceneObject>> on;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    [[nodiscard]] bool IsOff() const { return !_isOn; }
    void On(bool isOn = true);
    void Off() { On(false); }

private:
    void Awake() override;
    void ApplySwitch() const;

    bool _isOn = false;

    REFLECT(OnOffHighlightHelper, (HighlightHelper), _isOn, off, on)
};

}  // namespace Generic
