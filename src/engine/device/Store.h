#pragma once

#include <optional>
#include <string>

#include "runtime/core/Enum.h"
#include "runtime/tasks/Task.h"

namespace Engine {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };
REFLECT_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound)

struct ReviewFlow {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    /// The store's own ticket for launching it.
    std::string ticket;
};

/// The store's review dialog. Failures come as codes, never as failed tasks.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    virtual Task<ReviewFlow> RequestReviewFlow() = 0;
    /// Success does not mean that the dialog was shown: the store decides that by itself.
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewFlow flow) = 0;
};

struct InstallReferrer {
    static constexpr int OK = 0;
    static constexpr int NOT_SUPPORTED = 2;

    int responseCode = OK;
    std::string referrer;
};

/// How the game came onto the device.
class IInstallSource {
public:
    virtual ~IInstallSource() = default;

    /// None when no store installed it.
    [[nodiscard]] virtual std::optional<std::string> InstallerPackageName() const = 0;
    virtual Task<InstallReferrer> RequestReferrer() = 0;
};

}  // namespace Engine
