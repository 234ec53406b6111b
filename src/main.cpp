/*
 * Starts the desktop game: it binds the command-line flags to two option objects, then hands the
 * host a callback that applies the backend options, opens the audio and launches the game.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/app/launch/Launch.h"
#include "game/meta/options/BackendOptions.h"

int main(int argc, char** argv) {
    Engine::CommandLine commandLine("Ostrevan: steer a squad through waves of mobs.");
    Game::LaunchOptions options;
    commandLine.AddFlag("--console", "Add the developer console, which the back-quote key opens", options.console);
    commandLine.AddFlag("--log-saves", "Say in the log each time that all that was played is on the disk",
                        options.logsSaves);
    GameMeta::BackendOptions backend;
    backend.AddTo(commandLine);
    return Engine::RunOnDesktop("Ostrevan", commandLine, argc, argv, [&](Engine::DesktopHost& host) {
        // Applied before the launch, so that the game starts under the chosen backend options. The
        // audio device is open for the whole of `Run`.
        backend.Apply();
        Engine::AudioDevice::Open();
        host.Run([&] {
            Game::Launch(options);
            host.SetIcon(Engine::Sprite::Find("icons/App").Rasterize(128));
        });
        Engine::AudioDevice::Close();
    });
}
