#pragma once

#include "game/app/boot/IBootTask.h"
#include "runtime/reflection/Reflect.h"

namespace Game {

/// Installs the audio service, and gives the battle's views their sound. After content management.
struct AudioBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken token) override;
    void Dispose() override;

    REFLECT(AudioBootTask, (IBootTask))
};

/// Makes one of every registered kind of audio player that the audio settings allow. They end with the audio service.
struct AudioInstaller final : IInstaller {
    void Install() override;

    REFLECT(AudioInstaller, (IInstaller))
};

}  // namespace Game
