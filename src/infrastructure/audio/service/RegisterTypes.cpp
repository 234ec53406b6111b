/*
 * Registers the audio databases and entry assets for reflection under "Audio", together with the
 * engine and content types they build on.
 */
#include "infrastructure/audio/service/RegisterTypes.h"

#include "engine/audio/RegisterTypes.h"
#include "engine/render/draw2d/RegisterTypes.h"
#include "infrastructure/audio/events/AudioEventEntry.h"
#include "infrastructure/audio/events/AudioMixerGroupEntry.h"
#include "infrastructure/audio/service/AudioSettings.h"
#include "infrastructure/content/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterAudioServiceTypes() {
    Engine::RegisterAudioTypes();
    Engine::RegisterDraw2DTypes();
    // `AudioDatabaseAsset` derives from a content database, so the content types go in ahead of
    // it.
    RegisterContentTypes();
    TypeModule("Infrastructure").Add<AudioDatabaseAsset, AudioMixerGroupAsset, AudioEventAsset>("Audio");
}

}  // namespace Infrastructure
