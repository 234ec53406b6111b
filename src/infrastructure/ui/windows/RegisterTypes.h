#pragma once

namespace Infrastructure {

void RegisterUIWindowsTypes();

}  // namespace Infrastructure
