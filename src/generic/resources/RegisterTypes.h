#pragma once

namespace Generic {

void RegisterResourceManagementTypes();

}  // namespace Generic
