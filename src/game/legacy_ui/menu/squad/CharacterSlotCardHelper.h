#pragma once

#include "game/legacy_ui/base/highlights/HighlightHelper.h"
#include "game/legacy_ui/cards/CharacterCardHelper.h"

namespace GameUI {

/// One slot of the squad: its character's card, or a plus sign.
class CharacterSlotCardHelper final : public Engine::Component {
public:
    Event<CharacterCardInfoContext> CardSelectedEvent;

    Engine::Handle<CharacterCardHelper> characterCardHelper;
    /// Optional: lit on the selected slot.
    Engine::Handle<Generic::HighlightHelper> selectionHighlight;
    Engine::Handle<Generic::ButtonHelper> selectionButton;
    Engine::Handle<Engine::SceneObject> plusButtonView;

    void Show(CharacterCardInfoContext context);
    void Hide() const { GetSceneObject().SetActive(false); }

private:
    void Awake() override;

    CharacterCardInfoContext _context;
    Subscription _clicks;

    REFLECT(CharacterSlotCardHelper, (Engine::Component), characterCardHelper, selectionHighlight, selectionButton,
            plusButtonView)
};

}  // namespace GameUI
