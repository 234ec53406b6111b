#pragma once

#include "engine/ui/graphics/Image.h"
#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Game {
class SpellClientModel;
class SpellService;
}  // namespace Game

namespace GameUI {

struct SpellWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> levelValue;
    /// On while the next level could be bought.
    Engine::Handle<Engine::SceneObject> levelUpIndicator;

    // The rest are optional.
    Engine::Handle<Engine::Label> name;
    bool useShorDescription = false;
    Engine::Handle<Engine::Label> description;
    Engine::Handle<Infrastructure::LocalizeText> levelLabel;
    /// On until the spell has been earned.
    Engine::Handle<Engine::SceneObject> lockMarker;

    REFLECT(SpellWidgetLayout, (Infrastructure::UIBaseLayout), icon, name, useShorDescription, description, levelLabel,
            levelValue, levelUpIndicator, lockMarker)
};

struct SpellWidgetArgs {
    const Game::SpellClientModel* model = nullptr;

    bool operator==(const SpellWidgetArgs&) const = default;
};

/// A spell's card. It follows the upgrades of all spells, since each spends what this one would need.
class SpellWidget final : public Infrastructure::UIWidgetOf<SpellWidgetLayout, SpellWidgetArgs> {
public:
    /// May be null.
    [[nodiscard]] const Game::SpellClientModel* Model() const { return GetArgs().model; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _upgrades.Dispose(); }

    void ShowTexts(const Game::SpellClientModel& model);
    void UpdateLevel() const;

    Game::SpellService* _service = nullptr;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    Subscription _upgrades;
};

namespace SpellWidgetExt {

inline void Show(SpellWidget& widget, const Game::SpellClientModel* model, bool immediate = false) {
    widget.Show({model}, immediate);
}
void Show(SpellWidget& widget, int spellIndex, bool immediate = false);

}  // namespace SpellWidgetExt
}  // namespace GameUI
