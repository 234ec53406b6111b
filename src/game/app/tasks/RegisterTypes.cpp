/*
 * Registers the boot tasks and installers, together with the groups of types that they work with,
 * such as audio players, configs and resource management. `CoreBootTask.h` only declares the
 * config types that its reflected fields point to; their full definitions are included here, where
 * the task is registered.
 */
#include "game/app/tasks/RegisterTypes.h"

#include "game/app/boot/RegisterTypes.h"
#include "game/app/tasks/AnalyticsBootTask.h"
#include "game/app/tasks/AudioBootTask.h"
#include "game/app/tasks/CoreBootTask.h"
#include "game/app/tasks/NotificationBootTask.h"
#include "game/app/tasks/PresentersInstaller.h"
#include "game/app/tasks/ServiceBootTasks.h"
#include "game/app/tasks/UIBootTask.h"
#include "game/audio/RegisterTypes.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/meta/RegisterTypes.h"
#include "game/config/settings/GameSettingsConfig.h"
#include "game/config/settings/RegisterTypes.h"
#include "generic/resources/RegisterTypes.h"
#include "generic/resources/ResourceManagerConfig.h"
#include "infrastructure/app/RegisterTypes.h"
#include "infrastructure/audio/legacy/RegisterTypes.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterBootTaskTypes() {
    RegisterBootTypes();
    RegisterAudioPlayerTypes();
    Infrastructure::RegisterLegacyAudioTypes();
    GameMeta::RegisterMetaConfigTypes();
    Generic::RegisterResourceManagementTypes();
    Infrastructure::RegisterAppManagementTypes();
    // A new boot task or installer has to be added to this list before content can name it. The
    // services' tasks and their installers stand side by side, but the order here says nothing
    // about the order in which they run.
    TypeModule("Game")
        .Add<AudioBootTask, AudioInstaller>("Game")
        .Add<MessagingBootTask, AssetManagementBootTask, ContentManagementBootTask, LocalizationBootTask>("Game")
        .Add<InputManagementBootTask, AppManagementBootTask, InAppReviewBootTask, UIBootTask, CoreBootTask>("Game")
        .Add<AnalyticsBootTask, AnalyticsInstaller, NotificationBootTask, NotificationsInstaller>("Game")
        .Add<PresentersInstaller>("Game");
}

}  // namespace Game
