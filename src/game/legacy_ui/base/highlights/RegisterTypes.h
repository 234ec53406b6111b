#pragma once

namespace Generic {

void RegisterHighlightTypes();

}  // namespace Generic
