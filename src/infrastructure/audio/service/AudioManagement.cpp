/*
 * Completes the arguments of a play, turns away what cannot be played or heard, and hands the rest
 * to a player from the pool. Volumes are kept as shares from 0 to 1 in the preferences and as
 * decibels in the mixer, and are converted between the two here. The mixer must be loaded by
 * `InitializeAsync` before anything plays or a volume is read or set.
 */
#include "infrastructure/audio/service/AudioManagement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "generic/reflection/ReflectionExt.h"
#include "infrastructure/app/LocalSave.h"
#include "infrastructure/assets/AssetReferenceEntryExt.h"
#include "infrastructure/audio/events/AudioDebug.h"
#include "infrastructure/audio/events/AudioEventArgs.h"
#include "infrastructure/audio/events/AudioMixerGroupEntry.h"
#include "infrastructure/audio/playback/AudioEventPlayer.h"
#include "infrastructure/audio/playback/AudioEventPlayerPool.h"
#include "infrastructure/audio/service/AudioSettings.h"
#include "runtime/core/Text.h"

using namespace Engine;

namespace Infrastructure {
namespace {

// A tenth of the volume is 20 dB less: 1 is 0 dB, 0.1 is -20 dB and 0.5 about -6 dB.
constexpr float DECIBELS_PER_DECADE = 20;

// Reading and writing share this key, as in "Mixer/Music/Volume" for the id "Music". Another
// format would lose the volumes already stored.
std::string VolumeKeyOf(const std::string& mixerId) {
    return Text::Format(AudioManagement::PLAYER_PREFS_MIXER_VOLUME_FORMAT, mixerId);
}

float StoredVolumeOf(const std::string& mixerId) {
    return LocalSave::Load(VolumeKeyOf(mixerId), 1.f);
}

void LogMissingParameter(const std::string& parameter, const std::string& mixerId) {
    AudioDebug::LogError("Not found parameter [ " + parameter + " ] by mixer group by id [ " + mixerId + " ]");
}

void TakeFromEntry(AudioSourceSettings& settings, const AudioEventEntry& entry) {
    settings.rolloffMode = entry.spatial.rolloffMode;
    if (settings.rolloffMode == AudioRolloffMode::Custom)
        settings.customRolloffCurve = &entry.spatial.customRolloffCurve;
    settings.timeScaledPitch = entry.timeScaledPitch;
}

// What the arguments set themselves comes before the entry's values. Only values are copied, which
// is why a temporary entry will do.
void MakeSpatial(AudioEventArgs& args, const AudioEventEntry& entry) {
    const AudioSpatialDistance distance = args.distance.value_or(entry.spatial.distance);
    args.settings.priority = args.priority.value_or(entry.priority);
    args.settings.stereoPan = args.stereoPan.value_or(entry.stereoPan);
    args.settings.spatialBlend = args.spatialBlend.value_or(entry.spatial.spatialBlend);
    args.settings.dopplerLevel = args.dopplerLevel.value_or(entry.spatial.dopplerLevel);
    args.settings.spread = args.spread.value_or(entry.spatial.spread);
    args.settings.minDistance = static_cast<float>(distance.min);
    args.settings.maxDistance = static_cast<float>(distance.max);
}

void PrepareSourceSettings(AudioEventArgs& args, const AudioMixerGroup& group) {
    args.settings = {.mixerGroup = &group};
    if (args.entry) {
        TakeFromEntry(args.settings, *args.entry);
        // Arguments that say false outright stay so, even when the entry is spatial.
        if (!args.isSpatial) args.isSpatial = args.entry->isSpatial;
    }
    if (args.isSpatial != true) return;

    // This only warns. The event still plays, with the spatial settings at their defaults.
    if (!args.transform && !args.position) {
        AudioDebug::LogWarning("Audio source without position or transform is can't be spatial.");
    } else if (args.entry) {
        MakeSpatial(args, *args.entry);
    } else {
        MakeSpatial(args, AudioEventEntry());
    }
}

}  // namespace

// The factory needs `_engine` and the pool needs `_factory`. Members are initialized in the order
// of their declaration, so the header must keep these in this order.
AudioManagement::AudioManagement(const AudioSettings& settings, std::shared_ptr<IAudioContentLocator> contentLocator,
                                 std::shared_ptr<IAudioListenerLocator> listenerLocator,
                                 std::shared_ptr<IAudioEngineEvents> engine)
    : _listenerLocator(std::move(listenerLocator)),
      _contentLocator(std::move(contentLocator)),
      _engine(std::move(engine)),
      _settings(settings),
      _factory(std::make_shared<AudioEventPlayerFactory>(_engine)),
      _pool(std::make_shared<AudioEventPlayerPool>(_factory)) {}

Task<> AudioManagement::InitializeAsync(CancellationToken token) {
    _master = co_await ResourceReferenceEntryExt::LoadAsync(_settings.mixerReference, token);
    if (!_master) throw KeyNotFoundException("Not found audio mixer [ " + _settings.mixerReference.path + " ]");

    // A group that is only the parent of others is never asked for by a play.
    for (const auto& [id, entry] : _contentLocator->GetAllMixer()) {
        // A group with nothing stored keeps the mixer's own volume until it is first looked up.
        // Nothing is saved here, as the value has just been read from there.
        if (LocalSave::Has(VolumeKeyOf(id))) ApplyVolume(id, StoredVolumeOf(id));
    }
}

void AudioManagement::Dispose() {
    _pool->Dispose();
    // The pool alone does not reach the players that are lent out; the factory destroys those too.
    _factory->Dispose();
    // The cached groups belong to the mixer, so they are forgotten before it is released. The
    // exchange below keeps a second call from releasing it twice.
    _idToMixerGroup.clear();
    for (const auto& player : std::exchange(_audioPlayers, {})) player->Dispose();
    if (std::exchange(_master, nullptr)) ResourceReferenceEntryExt::Release(_settings.mixerReference);
}

std::shared_ptr<AudioPlayback> AudioManagement::Play(AudioEventArgs args) {
    if (args.id.empty()) throw ArgumentException("Id can't be null or empty", "id");
    if (const PlayErrorCode code = TryPrepareArgs(args); code != PlayErrorCode::None) {
        AudioDebug::LogError(
            Text::Format("Error on prepare audio event args by id [ {0} ] (code: {1})", args.id, code));
        return nullptr;
    }
    // This needs the source settings that `TryPrepareArgs` has filled in, and comes before a
    // player is taken, so that an unheard sound costs none.
    if (!IsAudibleBySpatial(args)) return nullptr;

    const auto playback = AudioPlayback::Create(_pool);
    // The position comes first, since `Setup` may start the sound at once. It is also read before
    // the arguments are moved away, because the call on the left is evaluated first. Without a
    // position the player is put at the origin.
    playback->SetPosition(args.position.value_or(Vec3(0))).Setup(std::move(args), /*autoPlay=*/true);
    return playback;
}

PlayErrorCode AudioManagement::TryPrepareArgs(AudioEventArgs& args) {
    // Arguments that bring their own playlist need no entry, so `entry` may still be null further
    // down.
    if (args.playlist.empty()) {
        // Asking first turns an unknown id into a code, where `GetEventEntry` would throw.
        if (!args.entry && !_contentLocator->HaveEventEntry(args.id)) return PlayErrorCode::NotEventEntry;
        if (!args.entry) args.entry = &_contentLocator->GetEventEntry(args.id);
        AudioEventArgsExt::RollPlaylist(args);
    }
    if (args.playlist.empty()) return PlayErrorCode::EmptyPlaylist;

    // The mixer id comes from the arguments, else from the entry, else it is the name of the
    // master mixer.
    if (args.mixer.empty()) args.mixer = args.entry && !args.entry->mixer.empty() ? args.entry->mixer : Master().Name();
    const AudioMixerGroup* group = TryGetAudioMixerGroup(args.mixer);
    if (!group) {
        AudioDebug::LogError("Not found audio mixer group by id [ " + args.mixer + " ]");
        return PlayErrorCode::NotFoundMixerGroup;
    }

    PrepareSourceSettings(args, *group);
    args.mode = args.entry ? args.entry->playMode : AudioPlayMode::SameTime;
    return PlayErrorCode::None;
}

bool AudioManagement::IsAudibleBySpatial(const AudioEventArgs& args) const {
    // With more than one pass, the listener or the emitter may come into range before a later one,
    // so such an event is let through.
    if (args.isSpatial != true || args.repeat != 1) return true;
    const AudioListener* listener = GetListener();
    if (!listener) return false;

    const Vec3 emitter = args.transform ? args.transform->Position() : args.position.value_or(Vec3(0));
    const Vec3 offset = emitter - listener->GetTransform().Position();
    // Squares are compared, which saves a root. With a range of 10, an offset of (6, 0, 8) gives
    // 100 < 100, so a sound exactly at the limit is not heard.
    return glm::dot(offset, offset) < args.settings.maxDistance * args.settings.maxDistance;
}

float AudioManagement::GetVolume(const std::string& mixerId) {
    // The lookup also applies the stored volume the first time, so the mixer's value read below is
    // up to date.
    if (!TryGetAudioMixerGroup(mixerId)) return 0;
    const std::string parameter = VolumeParameterOf(mixerId);
    // Undoes the conversion in `ApplyVolume`: -20 dB gives 0.1. A group turned down fully gives
    // 0.0001 rather than 0.
    if (const auto decibels = Master().GetFloat(parameter)) return std::pow(10.f, *decibels / DECIBELS_PER_DECADE);
    LogMissingParameter(parameter, mixerId);
    return 0;
}

void AudioManagement::SetVolume(const std::string& mixerId, float value) {
    // What is saved is the clamped value: 2 is stored as 1. An id without an entry throws before
    // anything is saved.
    LocalSave::Save(VolumeKeyOf(mixerId), ApplyVolume(mixerId, value));
}

float AudioManagement::ApplyVolume(const std::string& mixerId, float value) const {
    const std::string parameter = VolumeParameterOf(mixerId);
    // NaN would pass through `std::clamp` unchanged. The lower limit keeps the logarithm finite: 0
    // becomes 0.0001, whose logarithm is -4, and so -80 dB.
    const float volume = std::isnan(value) ? MIN_VOLUME_VALUE : std::clamp(value, MIN_VOLUME_VALUE, 1.f);
    if (!Master().SetFloat(parameter, DECIBELS_PER_DECADE * std::log10(volume)))
        LogMissingParameter(parameter, mixerId);
    return volume;
}

std::string AudioManagement::VolumeParameterOf(const std::string& mixerId) const {
    return _contentLocator->GetMixerEntry(mixerId).GetVolumeExposedParameterName(mixerId);
}

AudioMixerList AudioManagement::GetConfigurableMixerIds() const {
    AudioMixerList mixers = _contentLocator->GetAllMixer();
    std::erase_if(mixers, [](const auto& mixer) { return !mixer.second->configurable; });
    return mixers;
}

const AudioMixerGroup* AudioManagement::TryGetAudioMixerGroup(const std::string& mixerId) {
    if (const auto cached = _idToMixerGroup.find(mixerId); cached != _idToMixerGroup.end()) return cached->second;
    const AudioMixerGroup* group = FindMixerGroup(mixerId);
    // `SetVolume` does not look the group up again, so this cannot recurse. It runs before the id
    // is cached, so a call that throws is tried in full the next time.
    SetVolume(mixerId, StoredVolumeOf(mixerId));
    return _idToMixerGroup[mixerId] = group;
}

const AudioMixerGroup* AudioManagement::FindMixerGroup(const std::string& mixerId) const {
    // When several groups match the path, the first one is taken.
    const auto groups = Master().FindMatchingGroups(_contentLocator->GetMixerEntry(mixerId).GetMixerPath(mixerId));
    return groups.empty() ? nullptr : groups.front();
}

IAudioPlayer* AudioManagement::TryRegisterAudioPlayer(const TypeInfo& type) {
    if (std::ranges::count(_settings.disableAudioPlayers, type.fullName) > 0) return nullptr;
    // Each player has its own allocation, so the pointer stays good while the list grows, until
    // `Dispose` empties it.
    return _audioPlayers.emplace_back(Generic::ReflectionExt::CreateInstance<IAudioPlayer>(type)).get();
}

}  // namespace Infrastructure
