#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/IconHighlightHelper.h"
#include "game/legacy_ui/cards/SpellCardInfoContext.h"

namespace GameUI {

/// One slot of the deck strip: a character's own spell, or a place in its deck.
class DeckSlotHelper final : public Engine::UIBehaviour {
public:
    Event<const DeckSlotHelper&> OnClickContextEvent;

    Engine::Handle<Generic::ButtonHelper> button;
    /// Lit when there is a spell. It should hide the parts below: an empty slot leaves them as they were.
    Engine::Handle<Generic::HighlightHelper> slotOnOff;
    Engine::Handle<Engine::Image> spellIcon;
    Engine::Handle<Generic::IconHighlightHelper> characterHighlight;
    Engine::Handle<Engine::Label> levelCount;
    /// Shown when the next level can be bought.
    Engine::Handle<Engine::SceneObject> levelUpMark;

    Engine::Handle<Engine::SceneObject> slotHighlight;

    /// Its position in the strip.
    int deckIndex = 0;
    /// Whose deck it is part of, and where in that; both are -1 for a character's own spell.
    int attachedCharIndex = Ostrevan::NO_INDEX;
    int attachedSlotIndex = Ostrevan::NO_INDEX;
    SpellCardInfoContext cardContext;

    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }
    void HighlightSlot(bool isOn) const { slotHighlight->SetActive(isOn); }
    /// Fills it from `cardContext` and `attachedCharIndex`.
    void Initialize() const;

private:
    void Awake() override;

    Subscription _clicks;

    REFLECT(DeckSlotHelper, (Engine::UIBehaviour), button, slotOnOff, spellIcon, characterHighlight, levelCount,
            levelUpMark, slotHighlight)
};

}  // namespace GameUI
