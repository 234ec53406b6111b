#include "engine/assets/RegisterTypes.h"
#include "engine/desktop/CommandLine.h"
#include "engine/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    Engine::CommandLine commandLine("Ostrevan: steer a squad through waves of mobs.");
    return Engine::RunOnDesktop("Ostrevan", commandLine, argc, argv, [](Engine::DesktopHost& host) {
        Engine::RegisterAssetsTypes();
        host.Run({});
    });
}
