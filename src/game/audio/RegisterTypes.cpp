/*
 * Registers the music and window audio players, which `AudioInstaller` finds by reflection, and
 * their settings assets, after the audio service's own types.
 */
#include "game/audio/RegisterTypes.h"

#include "game/audio/MusicAudioPlayer.h"
#include "game/audio/MusicAudioPlayerSettings.h"
#include "game/audio/UIWindowAudioPlayer.h"
#include "infrastructure/audio/service/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterAudioPlayerTypes() {
    Infrastructure::RegisterAudioServiceTypes();
    TypeModule("Game")
        .Add<MusicAudioPlayer, MusicPlayerSettingsAsset, UIWindowAudioPlayer, UIWindowAudioPlayerSettingsAsset>(
            "Game.Audio");
}

}  // namespace Game
