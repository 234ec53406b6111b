#pragma once

#include "game/app/boot/IBootTask.h"
#include "infrastructure/audio/events/AudioEventEntry.h"
#include "infrastructure/content/ContentReference.h"
#include "runtime/reflection/Reflect.h"

namespace Game {

/// Installs the audio service, and gives the battle's views their sound. After content management.
struct AudioBootTask final : IBootTask {
    /// What `PlayAudio` plays.
    Infrastructure::ContentReference<Infrastructure::AudioEventEntry> audioEvent;

    Task<> RunAsync(CancellationToken token) override;
    void Dispose() override;

    /// For trying the service out by hand; nothing in the game calls it. An empty reference plays nothing.
    void PlayAudio() const;

    REFLECT(AudioBootTask, (IBootTask), audioEvent)
};

/// Makes one of every registered kind of audio player that the audio settings allow. They end with the audio service.
struct AudioInstaller final : IInstaller {
    void Install() override;

    REFLECT(AudioInstaller, (IInstaller))
};

}  // namespace Game
