#pragma once

namespace Infrastructure {

/// The layouts of the standard widgets.
void RegisterUIWidgetControlsTypes();

}  // namespace Infrastructure
