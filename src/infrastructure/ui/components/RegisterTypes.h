#pragma once

namespace Infrastructure {

void RegisterUIComponentsTypes();

}  // namespace Infrastructure
