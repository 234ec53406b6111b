#pragma once

#include <string>

#include "runtime/core/Static.h"

namespace GameMeta {

/// Where progress is synced to. As it starts out the game is offline, and opens no socket.
struct BackendSettings {
    static constexpr float SHORT_TIMEOUT_SECONDS = 5;
    static constexpr float TIMEOUT_SECONDS = 20;

    /// Scheme, host and port, without a trailing slash.
    std::string hostPath;
    /// 32 bytes as Base64, with which the device identifier becomes the anonymous id. Without it nobody can sign in.
    std::string deviceIdEncryptionKey;

    /// For the connection check.
    float shortTimeoutSeconds = SHORT_TIMEOUT_SECONDS;
    /// For a sign-in and a sync.
    float timeoutSeconds = TIMEOUT_SECONDS;

    [[nodiscard]] static BackendSettings& Current() { return Static<BackendSettings>(); }
};

}  // namespace GameMeta
