#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"
#include "runtime/core/Event.h"

namespace GameUI {

enum class UpgradeIndicatorType { CharacterAdd, CharacterUpgrade, SpellAdd, SpellUpgrade };
REFLECT_ENUM(UpgradeIndicatorType, CharacterAdd, CharacterUpgrade, SpellAdd, SpellUpgrade)

/// Switches marks on while the player could make one of the changes in `type`. It looks when it is enabled, and
/// whenever the inventory changes.
class ChangeIndicatorHelper final : public Engine::Component {
public:
    Corvantis::EnumMask<UpgradeIndicatorType> type;
    std::vector<Engine::Handle<Generic::OnOffHighlightHelper>> highlights;

private:
    void OnEnable() override;
    void OnDisable() override { _inventoryChanges.Dispose(); }

    [[nodiscard]] bool IsAnyChangePossible() const;
    void Refresh() const;

    Subscription _inventoryChanges;

    REFLECT(ChangeIndicatorHelper, (Engine::Component), type, highlights)
};

}  // namespace GameUI
