#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"
#include "game/legacy_ui/input/GameJoyStick.h"
#include "game/legacy_ui/input/TapInput.h"
#include "game/view/panels/GameUpdateHelper.h"

/// The controls that command the squad. What they are told between two battles is dropped.
namespace GameUI {

class MovementJoyStick final : public GameJoyStick_TransparencyHandler {
    void SetInput(Vec2 input) override;

    REFLECT(MovementJoyStick, (GameJoyStick_TransparencyHandler))
};

/// Casts the active spells.
class Game_TapInput final : public TapInput {
    void DoAction() override;

    REFLECT(Game_TapInput, (TapInput))
};

/// The button that casts them, usable and lit while anybody can.
class ActiveSpellInput final : public GameLogic::GameUpdateHelper {
public:
    Engine::Handle<Generic::ButtonHelper> button;
    Engine::Handle<Generic::HighlightHelper> spellActiveHighlight;

private:
    void Awake() override;
    void OnDestroy() override { _clicks.Clear(); }
    void GameUpdate() override;

    Subscriptions _clicks;

    REFLECT(ActiveSpellInput, (GameLogic::GameUpdateHelper), button, spellActiveHighlight)
};

}  // namespace GameUI
