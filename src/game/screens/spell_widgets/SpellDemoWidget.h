#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "infrastructure/ui/controls/JoystickWidget.h"
#include "infrastructure/ui/controls/UISpinner.h"

namespace Game {
class CharacterClientModel;
class GameService;
class SpellClientModel;
class SpellService;
}  // namespace Game

namespace GameUI {

struct SpellDemoWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Its object needs a `ShowCaseImage`, which shares a texture between it and the battle's camera.
    Engine::Handle<Engine::RawImage> rawImage;
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;
    Engine::Handle<Infrastructure::JoystickWidgetLayout> joystick;

    REFLECT(SpellDemoWidgetLayout, (Infrastructure::UIBaseLayout), rawImage, spinner, joystick)
};

struct SpellDemoWidgetArgs {
    /// Without one there is only the spinner.
    const Game::SpellClientModel* spell = nullptr;
    const Game::CharacterClientModel* character = nullptr;

    bool operator==(const SpellDemoWidgetArgs&) const = default;
};

/// A small live battle in which one character shows off a spell, and that the player can steer. It runs while the
/// widget is shown, and starts again when the spell is upgraded. During a real battle the widget shows nothing.
class SpellDemoWidget final : public Infrastructure::UIWidgetOf<SpellDemoWidgetLayout, SpellDemoWidgetArgs> {
public:
    [[nodiscard]] const Game::SpellClientModel* Spell() const { return GetArgs().spell; }
    [[nodiscard]] const Game::CharacterClientModel* Character() const { return GetArgs().character; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { StopFollowingUpgrades(); }
    void OnShow(Args&) override;
    void OnHide(Args&) override;

    void ShowDemo();
    void OnLoaded();
    void SetLoading(bool isLoading) const;

    void OnSpellUpdated(const Game::SpellClientModel& spell);
    Task<> RestartOnceLoaded();
    void StopFollowingUpgrades();

    Game::GameService* _game = nullptr;
    Game::SpellService* _service = nullptr;
    std::shared_ptr<Infrastructure::UISpinner> _spinner;
    std::shared_ptr<Infrastructure::JoystickWidget> _joystick;
    Subscription _upgrades;
    TaskScope _restart;
};

namespace SpellDemoWidgetExt {

inline void Show(SpellDemoWidget& widget, const Game::SpellClientModel* spell,
                 const Game::CharacterClientModel* character, bool immediate = false) {
    widget.Show({spell, character}, immediate);
}

}  // namespace SpellDemoWidgetExt
}  // namespace GameUI
