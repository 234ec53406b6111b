#pragma once

#include <utility>

#include "corvantis/threading/AsyncClass.h"

namespace Corvantis {

/// A service together with a hold on its locator: other threads wait until the scope ends.
template <class TService>
class [[nodiscard]] ServiceScope {
public:
    ServiceScope() = default;
    ServiceScope(AsyncClass& guard, TService service)
        : _busyScope(guard.GetBusyScope()), _service(std::move(service)) {}

    /// False for the empty scope, and after `Dispose`.
    explicit operator bool() const { return static_cast<bool>(_busyScope); }

    [[nodiscard]] const TService& Service() const { return _service; }

    void Dispose() { _busyScope.Dispose(); }

private:
    AsyncClassBusyScope _busyScope;
    TService _service{};
};

}  // namespace Corvantis
