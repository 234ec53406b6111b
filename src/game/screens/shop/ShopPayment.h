#pragma once

#include "interop/events/InventoryEvents.h"

namespace GameUI {

/// Takes a price out of what the running level has collected. The model refuses it when that is too little.
[[nodiscard]] inline Ostrevan::PickUpResourceEvent ShopPayment(Ostrevan::ResourceId resourceId, int price) {
    return {resourceId, -price, Ostrevan::EventPriority::Passive};
}

}  // namespace GameUI
