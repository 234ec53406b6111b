/*
 * Remembers whether the store page may open until a store's code needs the fallback.
 */
#include "infrastructure/app/BaseInAppReviewStorePlatform.h"

#include "engine/platform/Application.h"
#include "infrastructure/app/AppManager.h"

namespace Infrastructure {

void BaseInAppReviewStorePlatform::RequestReview(bool useStorePage) {
    // Set before the hook, which may fall back. It also applies to a request still running.
    _useStorePage = useStorePage;
    OnRequestReview();
}

void BaseInAppReviewStorePlatform::TryOpenStorePage() const {
    if (!_useStorePage) return;
    if (const std::string link = AppManager::GetReviewLink(); !link.empty()) Engine::Application::OpenUrl(link);
}

}  // namespace Infrastructure
