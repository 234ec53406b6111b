/*
 * Answers from the engine's application data and from options copied at construction, so a later
 * change to the content entry does not show here.
 */
#include "infrastructure/app/AppManager.h"

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "infrastructure/content/ContentManager.h"

namespace Infrastructure {

AppManagement::AppManagement() : _options(ContentManager::Get<AppOptions>()) {}

std::string AppManagement::GetVersion() const {
    const std::string version = Engine::Application::Version();
    return _options.buildNumber == 0 ? version : fmt::format("{} ({})", version, _options.buildNumber);
}

std::string AppManagement::GetPlatform() const {
    return Engine::Application::PlatformName();
}

std::string AppManagement::GetReviewLink(StorePlatform store) const {
    const std::string* link = _options.appReviewLinks.Find(store);
    // An empty text tells `TryOpenStorePage` that there is nothing to open.
    return link ? *link : "";
}

}  // namespace Infrastructure
