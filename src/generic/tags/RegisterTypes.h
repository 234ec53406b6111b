#pragma once

namespace Generic {

void RegisterTagsTypes();

}  // namespace Generic
