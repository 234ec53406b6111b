#include "corvantis/allocator/world/LocalStatePartService.h"

#include "corvantis/services/ContextServiceLocator.h"

namespace Corvantis::NewWorld {
namespace {

using Locator = Corvantis::ServiceLocator<AllocatorId, std::shared_ptr<LocalStatePartService>>;

}  // namespace

void LocalStatePartService::AddStatePart(std::shared_ptr<IWoldLocalStatePart> statePart) {
    if (!statePart) throw ArgumentNullException("statePart");
    if (!Locator::GetService()) Locator::SetService(std::make_shared<LocalStatePartService>());
    Locator::GetService()->_localStateParts.Add(std::move(statePart));
}

void LocalStatePartService::Initialize(Allocator& allocator) {
    const auto service = Locator::GetService();
    if (!service) return;
    for (const auto statePart : service->_localStateParts) statePart->Initialize(allocator);
}

void LocalStatePartService::Dispose(Allocator& allocator) {
    const auto service = Locator::GetService();
    if (!service) return;
    for (const auto statePart : service->_localStateParts) statePart->Dispose(allocator);
    Locator::SetService(nullptr);
}

}  // namespace Corvantis::NewWorld
