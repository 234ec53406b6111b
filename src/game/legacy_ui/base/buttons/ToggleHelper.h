#pragma once

#include "engine/ui/controls/Toggle.h"
#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"

namespace Generic {

class ToggleGroupHelper;

/// A toggle that shows its value through an on/off highlight. It is a member of its group only while it is enabled.
class ToggleHelper final : public Engine::Selectable,
                           public Engine::IToggle,
                           public Engine::IPointerClickHandler,
                           public Engine::ISubmitHandler {
public:
    Engine::Handle<OnOffHighlightHelper> onOffHelper;
    /// Also raised, with true, when its group refuses to let it go off.
    Event<bool> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn, bool notify = true);
    void SetIsOnWithoutNotify(bool isOn) override { SetIsOn(isOn, /*notify=*/false); }
    [[nodiscard]] Event<bool>& ValueChangedEvent() override { return OnValueChanged; }

    [[nodiscard]] ToggleGroupHelper* Group() const { return _group; }
    void SetGroup(ToggleGroupHelper* group);

    [[nodiscard]] HighlightHelper* GetHighlightHelper() const { return onOffHelper.Get(); }

    void OnPointerClick(const Engine::PointerEventData& event) override;
    void OnSubmit() override;

private:
    void OnEnable() override;
    void Start() override { RefreshHighlight(); }
    void OnDisable() override;
    void OnDestroy() override;

    void JoinGroup();
    void LeaveGroup();
    void ObeyGroup(bool notify);
    void RefreshHighlight() const;

    bool _isOn = false;
    Engine::Handle<ToggleGroupHelper> _group;

    REFLECT(ToggleHelper, (Engine::Selectable), _isOn, onOffHelper, _group)
};

}  // namespace Generic
