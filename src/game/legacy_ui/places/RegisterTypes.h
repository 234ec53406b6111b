#pragma once

namespace Generic {

void RegisterReservedPlaceTypes();

}  // namespace Generic
