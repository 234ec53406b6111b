#pragma once

#include <optional>

#include "runtime/core/DateTime.h"

namespace Ostrevan {

/// The backend's clock, as an offset from the device's. The offset is not stored: it is zero until a sign-in sets it.
/// Reach it with `ServiceLocator<ServerTimeService>::Get()` on the main thread; a worker that applies events reads the
/// copy in its `EventContext`.
class ServerTimeService {
public:
    /// A clock that stands at `moment` and reads none of this process: a backend's, which applies the lines of one
    /// request at the moment that it came.
    [[nodiscard]] static ServerTimeService StandingAt(DateTime moment) {
        ServerTimeService standing;
        standing._standing = moment;
        return standing;
    }

    void SetupCurrentServerTime(DateTime serverTime) {
        _standing.reset();
        _serverTimeDelta = serverTime - DateTime::UtcNow();
    }

    [[nodiscard]] DateTime ServerDateTime() const {
        return _standing ? *_standing : DateTime::UtcNow() + _serverTimeDelta;
    }

private:
    TimeSpan _serverTimeDelta;
    std::optional<DateTime> _standing;
};

}  // namespace Ostrevan
