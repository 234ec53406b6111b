/*
 * Registers the layouts of the spell screens for reflection, together with the shared types of the
 * screens, spell widgets, UI components and windows.
 */
#include "game/screens/spells/RegisterTypes.h"

#include "game/screens/common/RegisterTypes.h"
#include "game/screens/spell_widgets/RegisterTypes.h"
#include "game/screens/spells/SpellScrollItem.h"
#include "game/screens/spells/SpellWindow.h"
#include "game/screens/spells/SpellsTab.h"
#include "infrastructure/ui/components/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSpellScreenTypes() {
    RegisterScreenCommonTypes();
    RegisterSpellWidgetTypes();
    Infrastructure::RegisterUIComponentsTypes();
    Infrastructure::RegisterUIWindowsTypes();
    // Only these three layouts are added here; the calls above bring in what other modules
    // register.
    TypeModule("Game").Add<SpellScrollItemLayout, SpellsTabLayout, SpellWindowLayout>("GameUI");
}

}  // namespace GameUI
