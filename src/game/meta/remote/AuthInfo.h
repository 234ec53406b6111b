#pragma once

#include <optional>
#include <string>

namespace GameMeta {

/// What a sign-in has achieved so far. The empty record stands for any failure. It holds a secret: never log it.
struct AuthInfo {
    /// The authentication service's proof of who the player is.
    std::optional<std::string> firebaseToken;
    /// The anonymous id of an anonymous user, else the service's user id.
    std::optional<std::string> analyticsUserId;
    /// The encrypted device identifier, for an anonymous user only.
    std::optional<std::string> anonId;

    bool connectionChecked = false;
    /// The backend answered with a success status.
    bool connectionSuccess = false;
    /// The backend accepted the sign-in.
    bool authorizationSuccess = false;

    [[nodiscard]] bool IsFirebaseAuthorized() const { return firebaseToken && analyticsUserId; }

    bool operator==(const AuthInfo&) const = default;
};

namespace AuthExt {

/// The id under which analytics report the player; none unless the record is authorized.
[[nodiscard]] inline std::optional<std::string> TryGetUserId(const AuthInfo& authInfo) {
    if (!authInfo.IsFirebaseAuthorized()) return std::nullopt;
    const std::string prefix = authInfo.connectionSuccess ? "" : "ignore_server-";
    return prefix + "firebase_user-" + *authInfo.analyticsUserId;
}

}  // namespace AuthExt
}  // namespace GameMeta
