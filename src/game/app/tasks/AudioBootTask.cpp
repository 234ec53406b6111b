/*
 * Starts the audio service from its content settings, then puts the battle views' sound on top of
 * it, and takes both down in the reverse order. The installer works on the running service: it
 * offers it each registered kind of player and starts those it accepts, so it has to run after the
 * task.
 */
#include "game/app/tasks/AudioBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/audio/ViewAudio.h"
#include "generic/reflection/ReflectionExt.h"
#include "infrastructure/audio/adapters/AudioAdapters.h"
#include "infrastructure/audio/service/AudioManager.h"
#include "infrastructure/audio/service/AudioSettings.h"

using namespace Infrastructure;

namespace Game {

using ViewAudioLocator = Corvantis::ServiceLocator<GameLogic::IViewAudio>;

Task<> AudioBootTask::RunAsync(CancellationToken token) {
    const auto audio = std::make_shared<AudioManagement>(
        ContentManager::Get<AudioSettings>(), std::make_shared<AudioContentLocator>(),
        std::make_shared<AudioListenerLocator>(), std::make_shared<AudioEngineEvents>());
    co_await audio->InitializeAsync(token);
    // Publishes the service only once it has started; if the start throws, neither `AudioManager`
    // nor the view audio is set up.
    AudioManager::Initialize(audio);
    ViewAudioLocator::Create<ViewAudio>();
}

void AudioBootTask::Dispose() {
    ViewAudioLocator::UnRegister();
    AudioManager::Terminate();
}

void AudioBootTask::PlayAudio() const {
    ContentReferenceAudioEventEntryExt::Play(audioEvent);
}

void AudioInstaller::Install() {
    for (const TypeInfo* type : Generic::ReflectionExt::GetAllTypes<IAudioPlayer>()) {
        // A kind that the service turns down comes back as null and is skipped.
        if (IAudioPlayer* player = AudioManager::TryRegisterAudioPlayer(*type)) player->Initialize();
    }
}

}  // namespace Game
