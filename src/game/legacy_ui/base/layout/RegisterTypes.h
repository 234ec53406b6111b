#pragma once

namespace Generic {

void RegisterLayoutHelperTypes();

}  // namespace Generic
