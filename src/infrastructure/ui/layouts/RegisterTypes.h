#pragma once

namespace Infrastructure {

void RegisterUILayoutsTypes();

}  // namespace Infrastructure
