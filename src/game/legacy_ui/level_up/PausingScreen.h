#pragma once

#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace GameUI {

namespace Internal {
void PauseBattle();
void ResumeBattleSoon();
/// False for an object that is inactive only because it is being destroyed.
[[nodiscard]] bool IsBelowHiddenObject(const Engine::Transform& transform);
}  // namespace Internal

/// A screen that stops the battle, if there is one, from its showing until a moment after its hiding.
/// An override of either hook calls this one.
template <class T>
class PausingScreen : public Generic::BaseScreenOf<T> {
protected:
    void OnShow() override { Internal::PauseBattle(); }
    void OnHide() override { Internal::ResumeBattleSoon(); }
};

/// One that also hides when what it lies in is switched off, since nobody could then make the choice that it waits for.
template <class T>
class ChoiceScreen : public PausingScreen<T> {
    void OnDisable() final {
        if (!this->Enabled() || Internal::IsBelowHiddenObject(this->GetTransform())) this->Hide();
    }
};

}  // namespace GameUI
