#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Game {
class CharacterService;
class SpellDeckService;
class SpellService;
class SquadService;
}  // namespace Game

namespace GameUI {

/// Something that the player could do now. In content a mask of them is `{"mask": 3}`: a bit each, in this order.
enum class GameIndicatorType {
    FreeSquadSlotAndHaveFreeCharacter,
    CharacterUpgrade,
    FreeSpellDeckAndFreeSpell,
    SpellUpgrade
};

/// Give it no opening animation, which would switch it on whatever the widget found.
struct IndicatorWidgetLayout final : Infrastructure::UIBaseLayout {
    /// Optional, and shown as it is authored.
    Engine::Handle<Engine::Label> counter;

    REFLECT(IndicatorWidgetLayout, (Infrastructure::UIBaseLayout), counter)
};

/// An attention marker: while it is shown, its object is on whenever any of the conditions in its mask holds.
class GameIndicatorWidget final
    : public Infrastructure::UIWidgetOf<IndicatorWidgetLayout, Corvantis::EnumMask<GameIndicatorType>> {
    void OnInitialized() override;
    void OnLayoutCleared() override { _changes.Clear(); }
    void OnShow(Args& mask) override;
    void OnHide(Args&) override { _changes.Clear(); }

    [[nodiscard]] bool IsOn() const;
    void UpdateIndicator() { Layout().GetSceneObject().SetActive(IsOn()); }

    Game::SquadService* _squad = nullptr;
    Game::SpellDeckService* _deck = nullptr;
    Game::CharacterService* _characters = nullptr;
    Game::SpellService* _spells = nullptr;
    Subscriptions _changes;
};

}  // namespace GameUI
