#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "corvantis/threading/AsyncValue.h"

namespace Corvantis::Internal {

/// The registered object of one service type, without the type. Writes take the guard; a read is one load.
class ServiceSlot {
public:
    ServiceSlot() = default;
    ~ServiceSlot();

    [[nodiscard]] void* Get() const { return _instance.load(std::memory_order_acquire); }

    std::shared_ptr<void> Exchange(std::shared_ptr<void> service);
    bool TryRegister(std::shared_ptr<void> service);
    bool TryUnRegister(const void* service);

private:
    AsyncValue<std::shared_ptr<void>> _owner;
    std::atomic<void*> _instance = nullptr;
};

/// Names the service by cutting it out of the signature of a function template whose parameter is `T`.
[[noreturn]] void ThrowMissingService(std::string_view signature);

template <class T>
[[noreturn]] void ThrowMissingService() {
    ThrowMissingService(__PRETTY_FUNCTION__);
}

}  // namespace Corvantis::Internal
