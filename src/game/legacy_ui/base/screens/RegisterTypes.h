#pragma once

namespace Generic {

void RegisterScreenObjectTypes();

}  // namespace Generic
