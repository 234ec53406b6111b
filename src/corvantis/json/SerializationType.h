#pragma once

#include <cstdint>

namespace Corvantis {

/// How JSON is written. `Cut` names no types, `Auto` those that differ from the declared one, `Full` all.
enum class SerializationType : int32_t { Cut, Auto, AutoIndented, Full, FullIndented };

}  // namespace Corvantis
