#pragma once

namespace Infrastructure {

void RegisterAppManagementTypes();

}  // namespace Infrastructure
