#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/render/effects/RegisterTypes.h"

int main(int argc, char** argv) {
    Engine::CommandLine commandLine("Ostrevan: steer a squad through waves of mobs.");
    return Engine::RunOnDesktop("Ostrevan", commandLine, argc, argv, [](Engine::DesktopHost& host) {
        Engine::RegisterEffectsTypes();
        host.Run({});
    });
}
