#pragma once

#include "runtime/core/DateTime.h"

namespace Ostrevan {

/// The backend's clock, as an offset from the device's. The offset is not stored: it is zero until a sign-in sets it.
/// Reach it with `ServiceLocator<ServerTimeService>::Get()` on the main thread; a worker that applies events reads the
/// copy in its `EventContext`.
class ServerTimeService {
public:
    void SetupCurrentServerTime(DateTime serverTime) { _serverTimeDelta = serverTime - DateTime::UtcNow(); }

    [[nodiscard]] DateTime ServerDateTime() const { return DateTime::UtcNow() + _serverTimeDelta; }

private:
    TimeSpan _serverTimeDelta;
};

}  // namespace Ostrevan
