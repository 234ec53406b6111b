#pragma once

namespace Infrastructure {

void RegisterUIRootsTypes();

}  // namespace Infrastructure
