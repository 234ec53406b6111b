/*
 * Replaces or removes the process-wide hub while keeping the old one alive for sends still running
 * on the calling thread.
 */
#include "corvantis/messaging/Messenger.h"

#include <vector>

namespace Corvantis {
namespace {

std::vector<std::shared_ptr<MessengerHub>>& RetiredHubs() {
    thread_local std::vector<std::shared_ptr<MessengerHub>> hubs;
    return hubs;
}

}  // namespace

void Messenger::Initialize(std::shared_ptr<MessengerHub> instance) {
    // Comes first, while `SharedInstance` still yields the outgoing hub.
    RetireForSends();
    StaticWrapper::Initialize(std::move(instance));
}

void Messenger::Terminate() {
    RetireForSends();
    StaticWrapper::Terminate();
}

void Messenger::RetireForSends() {
    if (sendDepth == 0 || !IsInitialized()) return;
    RetiredHubs().push_back(SharedInstance());
    hasRetired = true;
}

void Messenger::DropRetired() {
    // Moved out first: a hub's destructor may send again.
    const auto hubs = std::move(RetiredHubs());
    RetiredHubs().clear();
    // Reset before `hubs` is destroyed at the end, so a hub retired during that destruction can
    // set it again.
    hasRetired = false;
}

}  // namespace Corvantis
