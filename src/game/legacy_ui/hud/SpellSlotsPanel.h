#pragma once

#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"
#include "generic/pools/ContentAllocator.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// A pip for each spell of the squad: on for those learned, and the first of the others highlighted.
class SpellSlotsPanel final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, Generic::OnOffHighlightHelper> slotIconAllocator;

    void SetupSlotIcons();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowBattle();

    Subscription _starts;
    Subscription _upgrades;

    REFLECT(SpellSlotsPanel, (Engine::Component), slotIconAllocator)
};

}  // namespace GameUI
