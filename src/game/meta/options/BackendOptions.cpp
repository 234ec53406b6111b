/*
 * Gathers the backend's host, the device id key and a development token, and hands them to the
 * settings and the sign-in. The order matters: the constructor reads the environment, `AddTo`
 * registers callbacks that overwrite the same members, and `Apply` checks and passes on what they
 * hold once the command line has been parsed.
 */
#include "game/meta/options/BackendOptions.h"

#include <regex>

#include <fmt/format.h>

#include "engine/desktop/CommandLine.h"
#include "game/meta/options/FixedTokenSignIn.h"
#include "game/meta/remote/BackendSettings.h"
#include "runtime/core/Exception.h"
#include "runtime/io/File.h"

namespace GameMeta {
namespace {

constexpr const char* HOST_VARIABLE = "OSTREVAN_BACKEND";
constexpr const char* KEY_VARIABLE = "OSTREVAN_DEVICE_ID_KEY";
constexpr const char* TOKEN_VARIABLE = "OSTREVAN_DEV_TOKEN";

bool IsLoopback(const std::string& hostPath) {
    return std::regex_match(hostPath, std::regex(R"(https?://(localhost|127\.0\.0\.1|\[::1\])(:\d+)?)"));
}

std::string ToHostPath(std::string host) {
    if (host.empty()) return host;
    if (host.ends_with('/')) host.pop_back();
    if (host.find("://") == std::string::npos) host.insert(0, "https://");
    if (!IsLoopback(host) && !std::regex_match(host, std::regex(R"(https://([\w.-]+|\[[\da-fA-F:]+\])(:\d+)?)"))) {
        throw FormatException("The backend must be a host with no path, and use HTTPS unless it is this machine.");
    }
    return host;
}

}  // namespace

BackendOptions::BackendOptions()
    : _host(GetEnvironmentVariable(HOST_VARIABLE).value_or("")),
      _deviceIdKey(GetEnvironmentVariable(KEY_VARIABLE).value_or("")),
      _developmentToken(GetEnvironmentVariable(TOKEN_VARIABLE).value_or("")) {}

void BackendOptions::AddTo(Engine::CommandLine& commandLine) {
    const auto add = [&](const char* name, const char* valueName, const char* help, const char* variable,
                         std::string& value) {
        // The callback holds a reference to a member, so this object must stay in place until the
        // parsing is over.
        commandLine.AddOption(name, valueName, fmt::format("{} (or set {})", help, variable),
                              [&value](const std::string& text) { value = text; });
    };
    add("--backend", "HOST", "Syncs progress with this host; offline without it", HOST_VARIABLE, _host);
    add("--device-id-key", "BASE64", "32 bytes that encrypt the device's id for a sign-in", KEY_VARIABLE, _deviceIdKey);
    add("--dev-token", "TOKEN", "Signs in to a backend on this machine with this token", TOKEN_VARIABLE,
        _developmentToken);
}

void BackendOptions::Apply() const {
    // Both checks come before the first change, so a refused host or token leaves the sign-in and
    // the settings as they were. A token without a host is refused too, since an empty host is no
    // loopback.
    const std::string hostPath = ToHostPath(_host);
    if (!_developmentToken.empty()) {
        if (!IsLoopback(hostPath)) throw ArgumentException("A development token needs a backend on this machine.");
        FixedTokenSignIn::Install(_developmentToken);
    }
    BackendSettings::Current().hostPath = hostPath;
    BackendSettings::Current().deviceIdEncryptionKey = _deviceIdKey;
}

}  // namespace GameMeta
