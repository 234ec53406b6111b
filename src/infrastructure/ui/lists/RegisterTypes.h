#pragma once

namespace Infrastructure {

void RegisterUIListsTypes();

}  // namespace Infrastructure
