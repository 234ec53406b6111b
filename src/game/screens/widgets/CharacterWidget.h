#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/controls/UIProgressBar.h"
#include "infrastructure/ui/inspector/UIObjectInspectorEntry.h"
#include "infrastructure/ui/inspector/UIObjectInspectorLayout.h"

namespace Infrastructure {
class UIObjectInspector;
}

namespace Game {
class CharacterClientModel;
class CharacterService;
class SquadService;
}  // namespace Game

namespace GameUI {

/// Why a portrait may be grey.
enum class DisablePortraitState { Purchase };

/// Every part is optional.
struct CharacterWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Image> portrait;
    bool _useDisabledPortrait = false;
    Corvantis::EnumMask<DisablePortraitState> disablePortraitByStates;
    Engine::Handle<Engine::Label> titleLabel;
    Engine::Handle<Engine::Label> descriptionLabel;
    Engine::Handle<Infrastructure::UIObjectInspectorLayout> inspector;
    /// How the figure stands in it.
    Infrastructure::UIObjectInspectorEntry inspectorEntry = Infrastructure::UIObjectInspectorEntry::Default();
    /// The experience towards the next level.
    Engine::Handle<Infrastructure::UIProgressBarLayout> levelProgressBar;
    Engine::Handle<Engine::Label> levelLabel;
    // On while the character is in the squad, can be upgraded, and has not been earned yet.
    Engine::Handle<Engine::SceneObject> squadMarker;
    Engine::Handle<Engine::SceneObject> upgradeMarker;
    Engine::Handle<Engine::SceneObject> lockMarker;

    [[nodiscard]] bool UseDisabledPortrait() const { return _useDisabledPortrait && portrait; }

    REFLECT(CharacterWidgetLayout, (Infrastructure::UIBaseLayout), icon, portrait, _useDisabledPortrait,
            disablePortraitByStates, titleLabel, descriptionLabel, inspector, inspectorEntry, levelProgressBar,
            levelLabel, squadMarker, upgradeMarker, lockMarker)
};

struct CharacterWidgetArgs {
    const Game::CharacterClientModel* model = nullptr;

    bool operator==(const CharacterWidgetArgs&) const = default;
};

/// A character, as anything from a small card to a turning figure. It follows upgrades and changes of the squad.
class CharacterWidget final : public Infrastructure::UIWidgetOf<CharacterWidgetLayout, CharacterWidgetArgs> {
public:
    /// May be null.
    [[nodiscard]] const Game::CharacterClientModel* Model() const { return GetArgs().model; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _changes.Clear(); }
    void OnReset() override;

    void ShowLooks(const Game::CharacterClientModel& model);
    void UpdateLevel() const;
    void UpdateSquadMarker() const;

    Game::CharacterService* _service = nullptr;
    Game::SquadService* _squad = nullptr;
    std::shared_ptr<Infrastructure::UIObjectInspector> _inspector;
    std::shared_ptr<Infrastructure::UIProgressBar> _levelProgressBar;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    Subscriptions _changes;
};

namespace CharacterWidgetExt {

inline void Show(CharacterWidget& widget, const Game::CharacterClientModel* model, bool immediate = false) {
    widget.Show({model}, immediate);
}

}  // namespace CharacterWidgetExt
}  // namespace GameUI
