#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/render/draw2d/Sprite.h"
#include "engine/render/effects/RegisterTypes.h"
#include "game/meta/options/BackendOptions.h"

int main(int argc, char** argv) {
    Engine::CommandLine commandLine("Ostrevan: steer a squad through waves of mobs.");
    GameMeta::BackendOptions backend;
    backend.AddTo(commandLine);
    return Engine::RunOnDesktop("Ostrevan", commandLine, argc, argv, [&](Engine::DesktopHost& host) {
        backend.Apply();
        Engine::RegisterEffectsTypes();
        host.SetIcon(Engine::Sprite::Find("icons/App").Rasterize(128));
        host.Run({});
    });
}
