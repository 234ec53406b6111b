#pragma once

namespace Generic {

/// With the libraries below it, this is the whole UI toolkit and the highlights too.
void RegisterButtonTypes();

}  // namespace Generic
