/*
 * Makes the layouts of the spell deck and spell demo widgets known to reflection under "GameUI",
 * after the calls that register the menu widget, avatar, text assigner and control types.
 */
#include "game/screens/spell_widgets/RegisterTypes.h"

#include "game/screens/spell_widgets/SpellDeckWidget.h"
#include "game/screens/spell_widgets/SpellDemoWidget.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "game/view/avatars/RegisterTypes.h"
#include "infrastructure/ui/assigners/RegisterTypes.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSpellWidgetTypes() {
    RegisterMenuWidgetTypes();
    GameLogic::RegisterAvatarTypes();
    Infrastructure::RegisterUIAssignersTypes();
    Infrastructure::RegisterUIWidgetControlsTypes();
    TypeModule("Game").Add<SpellDeckScrollItemLayout, SpellDeckWidgetLayout, SpellDemoWidgetLayout, SpellWidgetLayout>(
        "GameUI");
}

}  // namespace GameUI
