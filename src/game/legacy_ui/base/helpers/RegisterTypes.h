#pragma once

namespace Generic {

/// With the libraries below it, this is all that screen objects are made of.
void RegisterUIHelperTypes();

}  // namespace Generic
