#pragma once

#include "game/screens/spell_widgets/SpellWidget.h"
#include "game/screens/widgets/CharacterWidget.h"
#include "infrastructure/ui/controls/UIToggleWidget.h"
#include "infrastructure/ui/lists/UIScrollListItem.h"

namespace Game {
class SpellDeckSlotClientModel;
}

namespace GameUI {

struct SpellDeckScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    /// The slot's frame, which is on while it is selected.
    Engine::Handle<Infrastructure::UIToggleButton> toggle;
    Engine::Handle<SpellWidgetLayout> spell;
    Engine::Handle<CharacterWidgetLayout> character;
    /// Optional. On for a character's own spell, which cannot be taken out.
    Engine::Handle<Engine::SceneObject> defaultMarker;

    REFLECT(SpellDeckScrollItemLayout, (Infrastructure::UIScrollItemLayout), toggle, spell, character, defaultMarker)
};

struct SpellDeckScrollItemArgs {
    int Index = 0;
    std::shared_ptr<Game::SpellDeckSlotClientModel> model;
    bool selected = false;

    bool operator==(const SpellDeckScrollItemArgs&) const = default;
};

/// One slot of the deck: its spell, if it has one, and whose it is. A click is only reported; the list selects.
class SpellDeckScrollItem final
    : public Infrastructure::UIScrollListItem<SpellDeckScrollItemLayout, SpellDeckScrollItemArgs> {
public:
    Event<SpellDeckScrollItem&> Clicked;

    /// Null while its cell is recycled.
    [[nodiscard]] Game::SpellDeckSlotClientModel* Model() const { return GetArgs().model.get(); }

    void SetSelected(bool selected, bool immediate);

private:
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _slotChanges.Dispose(); }
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _slotChanges.Dispose(); }

    void DrawSlot(Game::SpellDeckSlotClientModel& slot);

    std::shared_ptr<Infrastructure::UIToggleWidget> _toggle;
    std::shared_ptr<SpellWidget> _spell;
    std::shared_ptr<CharacterWidget> _attachedCharacter;
    Subscription _slotChanges;
};

}  // namespace GameUI
