/*
 * Forwards the music calls to one static playlist and to the music `SoundChannel`, which holds the
 * volume and the mute flag. `Initialize` loads the volume and hooks the playlist to the late
 * update. Without that hook, added music is held but does not start, since starting and fading
 * happen in the playlist's update.
 */
#include "infrastructure/audio/legacy/MusicEngine.h"

#include <vector>

#include "corvantis/utilities/CollectionsExt.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/audio/legacy/MusicPlaylist.h"
#include "infrastructure/audio/legacy/SoundChannel.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/core/Static.h"

using Engine::AudioSource;

namespace Infrastructure::MusicEngine {
namespace {

struct State {
    MusicPlaylist playlist;
    // Declared after the playlist, so that it is destroyed first and no update reaches a playlist
    // that is gone.
    Subscription updates;
};

MusicPlaylist& Playlist() {
    return Static<State>().playlist;
}

AudioSource& OrDefault(AudioSource* sourceTemplate) {
    return sourceTemplate ? *sourceTemplate : *SoundSettingsConfig::Instance().defaultMusicSource;
}

}  // namespace

void Initialize() {
    SoundChannel::Music().Load(SoundSettingsConfig::Instance().defaultMusicVolume);
    Static<State>().updates =
        Generic::EngineEventHandler::LateUpdateEvent().SubscribeScoped({&Playlist(), &MusicPlaylist::Update});
}

void DeInitialize() {
    // This stops the updates only: the musics stay in the playlist, and their sources are not
    // stopped here.
    Static<State>().updates.Dispose();
}

float MusicVolume() {
    return SoundChannel::Music().Volume();
}

void SetVolume(float volume) {
    SoundChannel::Music().SetVolume(volume);
    RefreshVolume();
}

bool MusicMute() {
    return SoundChannel::Music().Mute();
}

void SetMute(bool mute) {
    SoundChannel::Music().SetMute(mute);
    RefreshVolume();
}

void RefreshVolume() {
    Playlist().RefreshVolume();
}

bool Paused() {
    return Playlist().Paused();
}

void Pause() {
    Playlist().Pause();
}

void Resume() {
    Playlist().Resume();
}

void SetMusic(std::span<const MusicData> musics, bool removeOld, bool shuffle) {
    // Removed first, or a clip that is in both sets would count as a duplicate and not be added
    // again.
    if (removeOld) RemoveAllMusic();
    std::vector<MusicData> ordered(musics.begin(), musics.end());
    if (shuffle) Corvantis::CollectionsExt::Shuffle(ordered);
    for (const MusicData& data : ordered) AddMusic(data.music, !data.isSoundVolume, data.volume);
}

void AddMusic(ClipIndex clip, bool isMusic, float volume, AudioSource* sourceTemplate) {
    Playlist().Add(OrDefault(sourceTemplate), clip, isMusic, volume);
}

void AddMusic(const ClipReference& clip, bool isMusic, float volume, AudioSource* sourceTemplate) {
    AddMusic(clip.GetAssetIndex(), isMusic, volume, sourceTemplate);
}

void RemoveMusic(ClipIndex clip, AudioSource* sourceTemplate) {
    // The template is part of the key, so a music must be removed with the one that it was added
    // with.
    Playlist().Remove(OrDefault(sourceTemplate), clip);
}

void RemoveMusic(const ClipReference& clip, AudioSource* sourceTemplate) {
    RemoveMusic(clip.GetAssetIndex(), sourceTemplate);
}

void RemoveMusic(std::span<const ClipReference> clips, AudioSource* sourceTemplate) {
    for (const ClipReference& clip : clips) RemoveMusic(clip, sourceTemplate);
}

void RemoveAllMusic() {
    Playlist().RemoveAll();
}

}  // namespace Infrastructure::MusicEngine
