#pragma once

#include "runtime/reflection/Serializer.h"

namespace GameMeta {

struct GameMetaSettingsConfig;

void RegisterMetaConfigTypes();

}  // namespace GameMeta

// Described once, here: a type that points to it would otherwise describe all the settings again.
extern template const TypeInfo& Runtime::TypeOf<GameMeta::GameMetaSettingsConfig>();
