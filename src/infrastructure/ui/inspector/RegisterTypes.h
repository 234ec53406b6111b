#pragma once

namespace Infrastructure {

void RegisterUIInspectorTypes();

}  // namespace Infrastructure
