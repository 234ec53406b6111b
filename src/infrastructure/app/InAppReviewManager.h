#pragma once

#include "corvantis/services/StaticWrapper.h"

namespace Infrastructure {

/// A store that can ask the player for a review.
class IInAppReviewStorePlatform {
public:
    virtual ~IInAppReviewStorePlatform() = default;

    /// With `useStorePage`, the game's page in the store opens when the store's own dialog fails.
    virtual void RequestReview(bool useStorePage) = 0;
};

class InAppReviewManager : public Corvantis::StaticWrapper<IInAppReviewStorePlatform> {
public:
    [[nodiscard]] static bool IsSupport() { return IsInitialized(); }

    /// Throws unless `IsSupport`.
    static void RequestReview(bool useStorePage) { Instance().RequestReview(useStorePage); }
};

}  // namespace Infrastructure
