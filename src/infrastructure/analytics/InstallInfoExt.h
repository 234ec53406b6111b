#pragma once

#include <optional>
#include <string>

#include "corvantis/events/ActionContainer.h"

/// How the game came onto the device. A text is none while it is not known, and empty when the device has none to give.
namespace Infrastructure::InstallInfoExt {

/// Asks the device; the application does so once, after the first scene has loaded. The referrer may come later, or
/// never. A failure is logged.
void Initialize();

/// Raised when both texts are known. A late subscriber is called at once.
[[nodiscard]] Corvantis::ActionContainer<>& FullyInitializeEvent();
[[nodiscard]] bool IsFullyInitialized();

/// That of the store which installed the game.
[[nodiscard]] std::optional<std::string> GetInstallPackageName();
[[nodiscard]] std::optional<std::string> GetInstallReferrer();

}  // namespace Infrastructure::InstallInfoExt
