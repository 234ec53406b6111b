#pragma once

#include <memory>

#include "engine/device/DeviceServices.h"
#include "infrastructure/app/BaseInAppReviewStorePlatform.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// Asks the device's review client for its dialog, one request at a time. The store's errors are only warnings.
class GooglePlayInAppReview final : public BaseInAppReviewStorePlatform {
protected:
    void OnRequestReview() override;
    void OnDispose() override { _request.Clear(); }

private:
    Task<> Request();

    std::shared_ptr<Engine::IReviewClient> _reviewManager = Engine::DeviceServices::Current().review;
    TaskScope _request;
};

}  // namespace Infrastructure
