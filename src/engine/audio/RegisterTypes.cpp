/*
 * Registers the audio types for reflection, after those of the assets, and gives content an
 * importer for each of two file extensions, which reads the whole file into memory and makes an
 * `AudioClip` of it.
 */
#include "engine/audio/RegisterTypes.h"

#include "engine/assets/Content.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterAudioTypes() {
    RegisterAssetsTypes();
    TypeModule("Engine").Add<AudioClip, AudioMixer, AudioListener, AudioSource>("Engine");
    Content::RegisterImporter<AudioClip>(
        ".wav", [](const ContentFile& file) { return AudioClip::FromWav(File::ReadAllBytes(file.path)); });
    Content::RegisterImporter<AudioClip>(
        ".ogg", [](const ContentFile& file) { return AudioClip::FromOgg(File::ReadAllBytes(file.path)); });
}

}  // namespace Engine
