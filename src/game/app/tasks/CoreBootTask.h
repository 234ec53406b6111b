#pragma once

#include "game/app/boot/IBootTask.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {
struct GameSettingsConfig;
}
namespace GameMeta {
struct GameMetaSettingsConfig;
}
namespace Generic::ResourceManagement {
struct ResourceManagerConfig;
}

namespace Infrastructure {
struct SoundSettingsConfig;
}

namespace Game {

/// Registers the game's settings and starts loading the player's progress; without it the game never leaves `Auth`.
struct CoreBootTask final : IBootTask {
    int targetFrameRate = 45;
    /// Whether it signs in offline by itself, without waiting for the sign-in screen.
    bool initializeOfflineModel = false;
    const GameLogic::GameSettingsConfig* gameSettingsConfig = nullptr;
    const GameMeta::GameMetaSettingsConfig* gameMetaSettingsConfig = nullptr;
    const Infrastructure::SoundSettingsConfig* soundSettingsConfig = nullptr;
    const Generic::ResourceManagement::ResourceManagerConfig* resourceManagerConfig = nullptr;

    Task<> RunAsync(CancellationToken token) override;
    void Dispose() override;

    REFLECT(CoreBootTask, (IBootTask), targetFrameRate, initializeOfflineModel, gameSettingsConfig,
            gameMetaSettingsConfig, soundSettingsConfig, resourceManagerConfig)
};

}  // namespace Game
