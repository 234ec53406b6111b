#pragma once

namespace Infrastructure {

void RegisterUIScrollTypes();

}  // namespace Infrastructure
