/*
 * Registers the reflected types of the older audio layer. The types of the engine and the generic
 * layer go first, because the four added last have fields such as audio source and slider handles.
 */
#include "infrastructure/audio/legacy/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/ui/controls/RegisterTypes.h"
#include "generic/resources/RegisterTypes.h"
#include "infrastructure/audio/legacy/SoundHelpers.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterLegacyAudioTypes() {
    Engine::RegisterAudioTypes();
    Engine::RegisterUIControlsTypes();
    Generic::RegisterResourceManagementTypes();
    TypeModule("Game").Add<SoundSettingsConfig, MusicHelper, SoundHelper, VolumeSetting>("Generic.Sound");
}

}  // namespace Infrastructure
