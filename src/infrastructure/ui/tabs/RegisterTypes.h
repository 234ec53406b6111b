#pragma once

namespace Infrastructure {

void RegisterUITabsTypes();

}  // namespace Infrastructure
