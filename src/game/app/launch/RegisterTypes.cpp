/*
 * Passes the startup call on to the type registration of each module that the game draws on, from
 * interop, engine and infrastructure through views and analytics to screens, boot tasks and
 * cheats. It keeps no state of its own and hands nothing from one call to the next. Code that
 * looks types up by reflection, such as the installers, finds just what has been registered, so
 * this has to run before them.
 */
#include "game/app/launch/RegisterTypes.h"

#include "engine/render/effects/RegisterTypes.h"
#include "game/analytics/aggregators/RegisterTypes.h"
#include "game/analytics/integrations/RegisterTypes.h"
#include "game/app/cheats/RegisterTypes.h"
#include "game/app/tasks/RegisterTypes.h"
#include "game/legacy_ui/base/helpers/RegisterTypes.h"
#include "game/legacy_ui/menu/screen/RegisterTypes.h"
#include "game/notifications/RegisterTypes.h"
#include "game/screens/presenters/RegisterTypes.h"
#include "game/screens/samples/RegisterTypes.h"
#include "game/view/entities/RegisterTypes.h"
#include "infrastructure/audio/triggers/RegisterTypes.h"
#include "infrastructure/ui/inspector/RegisterTypes.h"
#include "infrastructure/ui/lists/RegisterTypes.h"
#include "infrastructure/ui/popups/RegisterTypes.h"
#include "interop/events/RegisterTypes.h"

namespace Game {

void RegisterGameTypes() {
    Ostrevan::RegisterInteropTypes();
    Engine::RegisterEffectsTypes();
    Infrastructure::RegisterAudioTriggerTypes();
    Infrastructure::RegisterUIInspectorTypes();
    Infrastructure::RegisterUIListsTypes();
    Infrastructure::RegisterUIPopupsTypes();
    Generic::RegisterUIHelperTypes();
    GameLogic::RegisterViewTypes();
    RegisterAnalyticsIntegrationTypes();
    RegisterAnalyticsAggregatorTypes();
    RegisterNotificationSchedulerTypes();
    GameUI::RegisterOldMenuTypes();
    GameUI::RegisterSampleTypes();
    RegisterPresenterTypes();
    // Brings in further groups by itself, among them the audio players, app management and the
    // legacy audio types, which is why they have no line here.
    RegisterBootTaskTypes();
    RegisterCheatTypes();
}

}  // namespace Game
