/*
 * Registers the layouts of the menu widgets for reflection, under the "Game" module and the
 * "GameUI" namespace. Only layouts are listed, since they are what content describes; widgets and
 * their records are made in code.
 */
#include "game/screens/widgets/RegisterTypes.h"

#include "game/battle/stat_info/RegisterTypes.h"
#include "game/screens/widgets/CharacterDetailsWidget.h"
#include "game/screens/widgets/CharacterHealthWidget.h"
#include "game/screens/widgets/EnoughResourceWidget.h"
#include "game/screens/widgets/GameIndicatorWidget.h"
#include "game/screens/widgets/LabeledIconWidget.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "game/screens/widgets/StatsScrollGrid.h"
#include "infrastructure/ui/inspector/RegisterTypes.h"
#include "infrastructure/ui/lists/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterMenuWidgetTypes() {
    // The layouts below build on types from these groups: the scroll item derives from a list
    // layout, and the character layout holds inspector fields.
    GameLogic::RegisterStatInfoTypes();
    Infrastructure::RegisterUIInspectorTypes();
    Infrastructure::RegisterUIListsTypes();
    // A new widget layout has to be added to this list as well as carry its own REFLECT.
    TypeModule("Game")
        .Add<CharacterDetailsWidgetLayout, CharacterHealthWidgetLayout, CharacterWidgetLayout,
             EnoughResourceWidgetLayout, IndicatorWidgetLayout, LabeledIconWidgetLayout,
             PlayerResourceGroupWidgetLayout, PlayerResourceWidgetLayout, ResourceWidgetLayout, StatWidgetLayout,
             StatsScrollItemLayout>("GameUI");
}

}  // namespace GameUI
