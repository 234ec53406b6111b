#pragma once

namespace Generic {

void RegisterConditionsTypes();

}  // namespace Generic
