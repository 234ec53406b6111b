#pragma once

namespace Infrastructure {

void RegisterUIAssignersTypes();

}  // namespace Infrastructure
