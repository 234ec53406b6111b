#pragma once

namespace GameMeta {

void RegisterMetaConfigTypes();

}  // namespace GameMeta
