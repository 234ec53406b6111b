#pragma once

#include <vector>

#include "game/legacy_ui/menu/squad/CharacterSlotCardHelper.h"
#include "generic/pools/ContentAllocator.h"

namespace GameUI {

/// The squad's slots. A click on one makes it the slot that the menu works on.
class CharacterSquadCirclePanel final : public Engine::Component {
public:
    Event<> SlotClickedEvent;

    /// Each shows every slot, the last one first.
    std::vector<Generic::ContentAllocator<Engine::RectTransform, CharacterSlotCardHelper>> contentAllocators;

    void Show();
    void Hide() const { GetSceneObject().SetActive(false); }
    void UpdateContent();

private:
    void OnSlotSelected(CharacterCardInfoContext context) const;

    Subscriptions _selections;

    REFLECT(CharacterSquadCirclePanel, (Engine::Component), contentAllocators)
};

}  // namespace GameUI
