#pragma once

namespace Infrastructure {

void RegisterValueManagementTypes();

}  // namespace Infrastructure
