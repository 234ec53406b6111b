#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/IconHighlightHelper.h"
#include "game/legacy_ui/cards/SpellCardInfoContext.h"
#include "game/legacy_ui/resources/TranslatedComponent.h"

namespace GameUI {

/// Lights the mark with that character's tiny icon. For no character it fades it, and leaves the icon.
void ShowSpellOwner(Generic::IconHighlightHelper& mark, int characterIndex);

/// A spell's card.
class SpellCardHelper final : public TranslatedComponent {
public:
    Event<> CardSelectedEvent;

    // These three are optional.
    Engine::Handle<Generic::ButtonHelper> selectionButton;
    Engine::Handle<Engine::Label> spellName;
    Engine::Handle<Engine::Label> spellShortDescription;

    Engine::Handle<Engine::Image> spellIcon;
    /// Shown while the spell is in use, and lit when it is a squad member's own.
    Engine::Handle<Generic::IconHighlightHelper> inDeckMark;
    Engine::Handle<Engine::Label> levelCount;
    /// Shown when the next level can be bought.
    Engine::Handle<Engine::SceneObject> levelUpHighlight;
    /// Optional: covers a spell that is locked.
    Engine::Handle<Engine::SceneObject> cardBlock;

    /// For no spell, or a hidden one, the card hides.
    void Show(SpellCardInfoContext context);
    void ShowHide(SpellCardInfoContext context, bool show) { show ? Show(context) : Hide(); }
    void Hide() const { GetSceneObject().SetActive(false); }

    void UpdateText() override;

private:
    void Awake() override;
    void TryShowInDeckMark() const;

    SpellCardInfoContext _context;
    Subscription _clicks;

    REFLECT(SpellCardHelper, (TranslatedComponent), selectionButton, spellName, spellShortDescription, spellIcon,
            inDeckMark, levelCount, levelUpHighlight, cardBlock)
};

}  // namespace GameUI
