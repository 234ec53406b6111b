#pragma once

#include <string>

namespace Engine {
class CommandLine;
}

namespace GameMeta {

/// What whoever starts the game may say about its backend. With none of it the game is offline.
class BackendOptions {
public:
    /// Takes the values that the environment has.
    BackendOptions();

    /// Adds "--backend", "--device-id-key" and "--dev-token", which override the environment.
    void AddTo(Engine::CommandLine& commandLine);

    /// Fills `BackendSettings`, and installs the development sign-in if a token is given. Call it before the game
    /// boots. Throws for a malformed host, and for a token with a host that is not this machine.
    void Apply() const;

private:
    std::string _host;
    std::string _deviceIdKey;
    std::string _developmentToken;
};

}  // namespace GameMeta
