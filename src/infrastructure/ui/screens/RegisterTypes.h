#pragma once

namespace Infrastructure {

void RegisterUIScreensTypes();

}  // namespace Infrastructure
