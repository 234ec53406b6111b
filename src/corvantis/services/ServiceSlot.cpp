#include "corvantis/services/ServiceSlot.h"

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

namespace Corvantis::Internal {

// The slot is emptied first, because a service's destructor may unregister it.
ServiceSlot::~ServiceSlot() {
    Exchange(nullptr);
}

std::shared_ptr<void> ServiceSlot::Exchange(std::shared_ptr<void> service) {
    _owner.SetBusy();
    const BusyScope hold(_owner);
    _instance.store(service.get(), std::memory_order_release);
    return std::exchange(_owner.value, std::move(service));
}

bool ServiceSlot::TryRegister(std::shared_ptr<void> service) {
    if (Get()) return false;
    Exchange(std::move(service));
    return true;
}

bool ServiceSlot::TryUnRegister(const void* service) {
    if (!service || Get() != service) return false;
    Exchange(nullptr);
    return true;
}

void ThrowMissingService(std::string_view signature) {
    constexpr std::string_view MARK = "T = ";
    const size_t start = signature.find(MARK) + MARK.size();
    const std::string_view name = signature.substr(start, signature.rfind(']') - start);
    throw Exception(Text::Format("Not have target service [ {0} ]", Text::Replace(name, "::", ".")));
}

}  // namespace Corvantis::Internal
