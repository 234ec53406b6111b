/*
 * Defines a cell of the spell grid: its layout, the args that name its spell, and the item that
 * ties them together. The child widgets are created when the layout is installed, and the menu
 * methods rely on them from then on. The deck subscription ends on hiding or clearing, but the tap
 * detector lasts as long as the layout.
 */
#pragma once

#include "game/screens/spell_widgets/SpellWidget.h"
#include "game/screens/widgets/CharacterWidget.h"
#include "game/screens/widgets/UIRectTapDetector.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "infrastructure/ui/controls/UIButtonGroup.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace Game {
class SpellDeckService;
}

namespace GameUI {

struct SpellScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    Engine::Handle<SpellWidgetLayout> spell;
    Engine::Handle<Engine::Button> button;
    /// The menu.
    Engine::Handle<Infrastructure::UIGroupLayout> buttonGroup;
    Engine::Handle<Infrastructure::SortingOverrider> sortingOverrider;
    /// Whoever carries the spell.
    Engine::Handle<CharacterWidgetLayout> character;

    REFLECT(SpellScrollItemLayout, (Infrastructure::UIScrollItemLayout), spell, button, buttonGroup, sortingOverrider,
            character)
};

struct SpellScrollItemArgs {
    int Index = 0;
    // Not owned. Args are equal when index and address match, so an upgrade of the same spell
    // leaves them equal; the card hears of it through its own subscription.
    const Game::SpellClientModel* spell = nullptr;

    bool operator==(const SpellScrollItemArgs&) const = default;
};

/// One spell of the grid, with a menu of buttons that lifts it above its neighbours while it is open.
class SpellScrollItem final : public Infrastructure::UIScrollListItem<SpellScrollItemLayout, SpellScrollItemArgs> {
public:
    using Buttons = SharedArray<Infrastructure::UIButtonArgs>;

    // OnShow picks one of the two states by whether the spell is purchased.
    static constexpr const char* PURCHASED_STATE_KEY = "state/purchased";
    static constexpr const char* NOT_PURCHASED_STATE_KEY = "state/not_purchased";

    Event<SpellScrollItem&> Clicked;
    /// A touch began anywhere but on its menu, whether that is open or not.
    Event<SpellScrollItem&> OutOfBoundsClicked;

    [[nodiscard]] const Game::SpellClientModel* Spell() const { return GetArgs().spell; }
    // The button group holds the only record of whether the menu is open, so this needs an
    // installed layout.
    [[nodiscard]] bool ContextMenuActive() const { return _buttonGroup->Active(); }

    // The buttons are used only when opening, which is why closing passes null.
    void SetContextMenuActive(bool active, Buttons buttons, bool immediate);
    void ShowContextMenu(Buttons buttons) { SetContextMenuActive(true, std::move(buttons), /*immediate=*/false); }
    void HideContextMenu() { SetContextMenuActive(false, nullptr, /*immediate=*/false); }

private:
    // The sorting order while the menu is open; closing puts it back to 0.
    static constexpr int LIFTED_ORDER = 3;

    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _deckChanges.Dispose(); }

    void ShowOwner();

    Game::SpellDeckService* _deck = nullptr;
    std::shared_ptr<SpellWidget> _spell;
    std::shared_ptr<CharacterWidget> _attachedCharacter;
    std::shared_ptr<Infrastructure::UIButtonGroup> _buttonGroup;
    // Optional because it is built from the layout's menu rectangle and has to go when the layout
    // does.
    std::optional<UIRectTapDetector> _rectTapDetector;
    Subscription _deckChanges;
};

}  // namespace GameUI
