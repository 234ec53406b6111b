/*
 * Runs the review in two steps, first requesting a flow and then launching it. An error code from
 * either step is logged and leads to the store page, if the latest request allows it.
 */
#include "infrastructure/app/GooglePlayInAppReview.h"

#include "corvantis/services/QLog.h"
#include "engine/device/Store.h"

namespace Infrastructure {

using namespace Corvantis;
using Engine::ReviewErrorCode;

void GooglePlayInAppReview::OnRequestReview() {
    // A request made while one is running starts nothing, but its `useStorePage` has already
    // replaced the earlier choice.
    if (_request.PendingCount() == 0) _request.Run(Request());
}

Task<> GooglePlayInAppReview::Request() {
    const Engine::ReviewFlow flow = co_await _reviewManager->RequestReviewFlow();
    if (flow.error != ReviewErrorCode::NoError) {
        QLog::LogWarningFormat(this, "Native request errorCode: {0}", flow.error);
        co_return TryOpenStorePage();
    }

    // Kept in a variable because its status is read again for the log after the await.
    const Task<ReviewErrorCode> launch = _reviewManager->LaunchReviewFlow(flow);
    if (const ReviewErrorCode error = co_await launch; error != ReviewErrorCode::NoError) {
        QLog::LogWarningFormat(this, "Native launch errorCode: {0}", error);
        co_return TryOpenStorePage();
    }

    // No fallback here: the store decides by itself whether its dialog shows.
    QLog::LogFormat(this, "Native launch result (without error): IsSuccessful - {0}, IsDone - {1}",
                    launch.Status() == TaskStatus::Succeeded, launch.IsCompleted());
}

}  // namespace Infrastructure
