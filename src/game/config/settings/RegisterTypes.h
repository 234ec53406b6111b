#pragma once

#include "runtime/reflection/Serializer.h"

namespace GameLogic {

struct GameSettingsConfig;

void RegisterGameSettingsTypes();

}  // namespace GameLogic

// Described once, here: a type that points to it would otherwise describe all the settings again.
extern template const TypeInfo& Runtime::TypeOf<GameLogic::GameSettingsConfig>();
