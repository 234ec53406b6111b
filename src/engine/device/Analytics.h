#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "runtime/core/Log.h"

namespace Engine {

struct MetricsConfig {
    std::string apiKey;
    std::string appVersion;
    int sessionTimeoutSeconds = 0;
    bool crashReporting = false;
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = false;
};

/// The analytics service that follows sessions and errors, and takes event parameters as JSON text.
class IMetricsSdk {
public:
    virtual ~IMetricsSdk() = default;

    virtual void Activate(const MetricsConfig& config) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void ReportError(const std::string& message, const std::string& trace) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void SetUserProfileId(const std::string& id) = 0;
};

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The analytics module of the app platform. Use it only once `FirebaseSDK` has found its dependencies available.
class IPlatformAnalytics {
public:
    virtual ~IPlatformAnalytics() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace Engine
