#pragma once

#include "game/screens/widgets/CharacterWidget.h"
#include "game/screens/widgets/GameIndicatorWidget.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"

namespace Game {
class SquadSlotClientModel;
}

namespace GameUI {

struct SquadToggleLayout final : Infrastructure::UIToggleButton {
    // What shows in an empty slot, and in a filled one. The character and the label belong in the latter.
    std::vector<Engine::Handle<Engine::SceneObject>> emptyGroup;
    std::vector<Engine::Handle<Engine::SceneObject>> filledGroup;
    // These three are optional.
    Engine::Handle<CharacterWidgetLayout> character;
    Engine::Handle<IndicatorWidgetLayout> indicator;
    Engine::Handle<Infrastructure::SortingOverrider> sortingOverrider;

    REFLECT(SquadToggleLayout, (Infrastructure::UIToggleButton), emptyGroup, filledGroup, character, indicator,
            sortingOverrider)
};

struct SquadToggleArgs {
    const Game::SquadSlotClientModel* model = nullptr;
    bool isOn = false;
    bool notInteractable = false;
    /// Wins over the character's icon.
    const Infrastructure::IAssetReferenceEntry* iconReference = nullptr;

    bool operator==(const SquadToggleArgs&) const = default;
};

/// One slot of the squad: whoever stands in it, or an invitation to fill it. It follows its slot while it is shown.
class SquadToggle final : public Infrastructure::UIToggleWidgetOf<SquadToggleLayout, SquadToggleArgs> {
public:
    [[nodiscard]] const Game::SquadSlotClientModel* Model() const { return GetArgs().model; }

private:
    [[nodiscard]] Infrastructure::UIButtonArgs GetButtonArgs() const override;

    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _slotChanges.Dispose(); }

    void OnSlotUpdated(const Game::SquadSlotClientModel& slot);
    void SetEmpty(bool isEmpty) const;

    Game::SquadService* _service = nullptr;
    std::shared_ptr<CharacterWidget> _character;
    std::shared_ptr<GameIndicatorWidget> _indicator;
    Subscription _slotChanges;
};

}  // namespace GameUI
