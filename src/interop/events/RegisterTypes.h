#pragma once

namespace Ostrevan {

/// Lets the change events be written and read through their interfaces, and so the rules, whose rewards hold them.
void RegisterInteropTypes();

}  // namespace Ostrevan
