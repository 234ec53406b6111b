#pragma once

#include "infrastructure/app/InAppReviewManager.h"

namespace Infrastructure {

/// What all stores share: the fallback to the store page, which the latest request allows or forbids.
class BaseInAppReviewStorePlatform : public IInAppReviewStorePlatform, public IDisposable {
public:
    void RequestReview(bool useStorePage) final;
    void Dispose() final { OnDispose(); }

protected:
    virtual void OnRequestReview() {}
    virtual void OnDispose() {}

    /// Does nothing unless it is allowed and the page is known.
    void TryOpenStorePage() const;

private:
    bool _useStorePage = false;
};

}  // namespace Infrastructure
