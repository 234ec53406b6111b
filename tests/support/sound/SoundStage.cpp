/*
 * Gives sound tests real clips, events and a running audio service. Tones are written as WAV
 * content at once, while events and other assets gather as JSON until Start installs them together
 * and brings the service up. Listening steps the engine frame by frame and reads the scene's
 * sources, so it sees what plays and not what was asked for.
 */
#include "support/sound/SoundStage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Scene.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/audio/adapters/AudioAdapters.h"
#include "infrastructure/audio/service/AudioSettings.h"
#include "infrastructure/audio/triggers/RegisterTypes.h"
#include "support/audio/AudioRecorder.h"

using namespace Engine;
using namespace Infrastructure;

namespace {

std::string ToWav(const AudioClip& clip) {
    std::string file;
    const auto put = [&file](int value, int byteCount) {
        // Lowest byte first, as WAV wants it: 440 in four bytes becomes B8 01 00 00.
        for (int i = 0; i < byteCount; ++i) file += static_cast<char>(value >> (8 * i));
    };
    const int dataSize = 2 * clip.SampleCount();

    file += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header, which makes 36, and then the samples.
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(/*PCM*/ 1, 2);
    put(clip.ChannelCount(), 2);
    put(clip.SampleRate(), 4);
    put(2 * clip.SampleRate(), 4);
    put(/*bytes a sample*/ 2, 2);
    put(/*bits a sample*/ 16, 2);
    file += "data";
    put(dataSize, 4);
    for (const int16_t sample : *clip.GetSamples()) put(sample, 2);
    return file;
}

}  // namespace

SoundStage::SoundStage() {
    RegisterAudioTriggerTypes();
    Generic::EngineEventHandler::Initialize();
    ears = SceneObject::Create("Ears").AddComponent<AudioListener>().GetTransform();
    AddClip("A", 440, CLIP_SECONDS);
    AddClip("B", 660, CLIP_SECONDS);
    AddClip("C", 880, CLIP_SECONDS);
}

SoundStage::~SoundStage() {
    AudioManager::Terminate();
}

void SoundStage::AddClip(const std::string& key, float frequency, float seconds) {
    engine.WriteContent(key + ".wav", ToWav(MakeTone(frequency, seconds)));
}

void SoundStage::AddEvent(const std::string& id, const std::vector<std::string>& clips, std::string_view fields) {
    std::vector<std::string> tracks;
    for (const std::string& clip : clips) tracks.push_back(fmt::format(R"({{"clipReference": "{}"}})", clip));
    // Doubled braces come out as single ones. The comma before the further members is written only
    // if there are some, since an empty tail after it would spoil the JSON.
    AddAsset(fmt::format(R"({{"$type": "AudioEventAsset", "entry": {{"id": "{}", "value": {{"tracks": [{}]{}{}}}}}}})",
                         id, fmt::join(tracks, ","), fields.empty() ? "" : ",", fields));
}

void SoundStage::Start(std::vector<std::string> databaseKeys) {
    databaseKeys.emplace_back("audio/database/Audio");
    InstallEntries(fmt::format("[{}]", fmt::join(_assets, ",")), std::move(databaseKeys));
    RestartService();
}

void SoundStage::RestartService() {
    // The old service is ended before its successor is built, and the new one is handed over only
    // after its initialization has been awaited.
    AudioManager::Terminate();
    service = std::make_shared<AudioManagement>(
        ContentManager::Get<AudioSettings>(), std::make_shared<AudioContentLocator>(),
        std::make_shared<AudioListenerLocator>(), std::make_shared<AudioEngineEvents>());
    engine.Await(service->InitializeAsync({}));
    AudioManager::Initialize(service);
}

std::vector<AudioSource*> SoundStage::PlayingSources() {
    auto sources = Scenes::FindComponents<AudioSource>();
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
}

std::string SoundStage::Playing() {
    std::string names;
    for (const AudioSource* source : PlayingSources()) names += source->Clip()->Name();
    return names;
}

std::string SoundStage::Listen(float seconds) {
    std::vector<std::string> heard;
    std::string last;
    for (float time = 0; time < seconds; time += EngineHarness::FRAME) {
        const std::string now = Playing();
        // The last state is replaced even by silence, so a clip that stops and starts again counts
        // twice: A, A, silence, A gives "A A". Two clips at once give one entry, "AB".
        if (std::exchange(last, now) != now && !now.empty()) heard.push_back(now);
        engine.Step();
    }
    return fmt::format("{}", fmt::join(heard, " "));
}
