/*
 * Declares the window that presents one level, together with its layout and arguments. The
 * layout's handles name the controls to fill, while the arguments carry just a pointer to the
 * level's model. That pointer is read when the window is shown and again when play is pressed, so
 * both act on the same level.
 */
#pragma once

#include <optional>

#include "game/screens/common/EntryIds.h"
#include "game/screens/level_map/LevelPicture.h"
#include "game/screens/widgets/LabeledIconWidget.h"
#include "game/screens/widgets/ResourceWidget.h"
#include "game/screens/widgets/UIRectTapDetector.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/widgets/UIGroup.h"
#include "infrastructure/ui/windows/UIWindow.h"

namespace Game {
class GameService;
class LevelClientModel;
}  // namespace Game

namespace GameUI {

struct LevelWindowLayout final : Infrastructure::UIBaseWindowLayout {
    Engine::Handle<Engine::Label> number;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> description;
    /// Optional.
    Engine::Handle<LevelPicture> picture;
    /// Decoration: it never stops.
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;
    Engine::Handle<Infrastructure::LocalizeText> resourceLabel;
    /// What can be picked up in the level. The amounts are 0, so give its template no label.
    Engine::Handle<Infrastructure::UIGroupLayout> resource;
    Engine::Handle<Infrastructure::LocalizeText> rewardsLabel;
    Engine::Handle<Infrastructure::UIGroupLayout> rewards;
    Engine::Handle<Infrastructure::UILabeledButton> play;
    Engine::Handle<Infrastructure::LocalizeText> playText;

    REFLECT(LevelWindowLayout, (Infrastructure::UIBaseWindowLayout), number, title, description, picture, spinner,
            resourceLabel, resource, rewardsLabel, rewards, play, playText)
};

struct LevelWindowArgs {
    // Not owned: the model has to outlive the window's use of it, as the play button reads it
    // again long after the show. Null leaves the window unfilled and its play button without
    // effect.
    const Game::LevelClientModel* model = nullptr;

    // Compares the pointer, not what the model holds: two arguments are equal when they name the
    // same model object, even if its state has changed in between.
    bool operator==(const LevelWindowArgs&) const = default;
};

/// Tells what a level holds and what winning it pays, and starts it. A press outside its container closes it.
class LevelWindow final : public Infrastructure::UIWindow<LevelWindowLayout, LevelWindowArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return WindowType::LOCATION; }
    // Null when the current arguments carry no level, so check it before use.
    [[nodiscard]] const Game::LevelClientModel* Model() const { return CurrentArgs().model; }

private:
    void OnSetupDefaultAnimator() override;
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _tapDetector->SetActive(false); }

    void ShowTexts(const Game::LevelClientModel& level);
    void OnPlayClicked();

    Game::GameService* _service = nullptr;
    // Empty while there is no layout, because it watches a rectangle that belongs to the layout.
    std::optional<UIRectTapDetector> _tapDetector;
    std::shared_ptr<Infrastructure::UIGroup<ResourceWidget>> _resources;
    std::shared_ptr<Infrastructure::UIGroup<LabeledIconWidget>> _rewards;
    // Disposed with the layout, since the labels it has been given belong to that layout.
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
