#pragma once

#include "game/screens/spell_widgets/SpellDeckScroll.h"

namespace Game {
class SpellDeckService;
}

namespace GameUI {

struct SpellDeckWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Infrastructure::LocalizeText> label;
    /// How many of the slots that the player fills are taken: "2/6".
    Engine::Handle<Engine::Label> value;
    Engine::Handle<Infrastructure::UIScrollLayout> scroll;

    REFLECT(SpellDeckWidgetLayout, (Infrastructure::UIBaseLayout), label, value, scroll)
};

struct SpellDeckWidgetArgs {
    std::optional<int> selectedIndex;
    /// Wins over the move to the selected slot.
    std::optional<float> scrollPosition;

    bool operator==(const SpellDeckWidgetArgs&) const = default;
};

/// The decks of the whole squad, one after another in a strip. It loses its selection when the decks are rebuilt.
class SpellDeckWidget final : public Infrastructure::UIWidgetOf<SpellDeckWidgetLayout, SpellDeckWidgetArgs> {
public:
    /// A click selects nothing by itself.
    Event<SpellDeckWidget&, SpellDeckScroll&, SpellDeckScrollItem&> Clicked;

    [[nodiscard]] int SelectedIndex() const { return _scroll->SelectedIndex(); }
    /// Null when none is selected.
    [[nodiscard]] const SpellDeckScrollItemArgs* TryGetSelectedItem() const { return _scroll->TryGetSelectedItem(); }

    /// Selects a slot and brings it into view. False if the selection stays as it was.
    bool TrySelect(int index, bool immediate = false);
    /// The slot that holds the spell, or else the one that would best take it.
    bool TrySelectBySpell(const Game::SpellClientModel& spell, bool immediate = false);
    void TryDeselectAll() const { _scroll->TryDeselectAll(); }

    [[nodiscard]] float ScrollPosition() const { return _scroll->ScrollPosition(); }
    void SetScrollPosition(float position) const { _scroll->SetPosition(position); }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _deckChanges.Clear(); }

    void Redraw();
    void UpdateLabel() const;
    [[nodiscard]] SharedArray<SpellDeckScrollItemArgs> CollectSlots() const;

    Game::SpellDeckService* _service = nullptr;
    std::shared_ptr<SpellDeckScroll> _scroll;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    Subscriptions _deckChanges;
};

}  // namespace GameUI
