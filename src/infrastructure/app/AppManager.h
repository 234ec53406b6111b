#pragma once

#include <string>

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/app/AppOptions.h"

namespace Infrastructure {

/// Answers questions about the installed application.
class AppManagement {
public:
    /// Copies the `AppOptions` content entry; throws when there is none.
    AppManagement();

    /// "1.2", or with a build number "1.2 (57)".
    [[nodiscard]] std::string GetVersion() const;
    [[nodiscard]] std::string GetPlatform() const;
    /// Empty for a store without a page.
    [[nodiscard]] std::string GetReviewLink(StorePlatform store) const;

private:
    AppOptions _options;
};

class AppManager : public Corvantis::StaticWrapper<AppManagement> {
public:
    [[nodiscard]] static constexpr StorePlatform GetStorePlatform() { return StorePlatform::GooglePlay; }

    [[nodiscard]] static std::string Version() { return Instance().GetVersion(); }
    [[nodiscard]] static std::string Platform() { return Instance().GetPlatform(); }
    [[nodiscard]] static std::string GetReviewLink(StorePlatform store = GetStorePlatform()) {
        return Instance().GetReviewLink(store);
    }
};

}  // namespace Infrastructure
