#pragma once

#include "game/legacy_ui/base/screens/BaseScreen.h"
#include "game/legacy_ui/menu/spells/SpellDeckPanel.h"
#include "game/legacy_ui/menu/spells/SpellSelectionPanel.h"

namespace GameUI {

/// The older menu's spells: the squad's decks and the list of all spells, each following what is chosen in the other.
class Spells_MenuScreenPart final : public Generic::BaseScreenOf<Spells_MenuScreenPart> {
public:
    Engine::Handle<SpellDeckPanel> spellDeckPanel;
    Engine::Handle<SpellSelectionPanel> spellSelectionPanel;

    [[nodiscard]] std::string_view ScreenId() const override { return "Spells_MenuScreenPart"; }

private:
    void Awake() override;
    void OnShow() override;

    Subscriptions _subscriptions;

    REFLECT(Spells_MenuScreenPart, (Generic::BaseScreen), spellDeckPanel, spellSelectionPanel)
};

}  // namespace GameUI
