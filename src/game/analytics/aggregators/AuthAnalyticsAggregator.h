#pragma once

#include "game/analytics/aggregators/AnalyticsConsts.h"
#include "game/messages/Messages.h"
#include "generic/events/TimeEvent.h"
#include "infrastructure/analytics/AnalyticsAggregator.h"

namespace GameMeta {
struct AuthInfo;
}

namespace Game {

/// Reports sign-ins, connection checks and how the game was installed.
class AuthAnalyticsAggregator final : public Infrastructure::AnalyticsAggregator {
private:
    /// In scaled seconds.
    static constexpr float WAITING_INTERVAL = 5;

    /// Something that the player waits for; an event is repeated while it lasts.
    struct Wait {
        const char* waitingEvent;
        /// Unscaled. An end without a start counts from 0.
        float startTime = 0;
        Generic::TimeEvent nextReport;

        [[nodiscard]] float Duration() const;
        void Stop() { std::exchange(nextReport, {}).Cancel(); }
    };

    void OnInitialize() override;
    void OnDispose() override;

    void OnSignInStart(const GameMeta::SignInStartMessage& message);
    void OnSignInEnd(const GameMeta::AuthInfo& authInfo);
    void OnStartCheckConnection(const GameMeta::StartCheckConnectionMessage&);
    void OnEndCheckConnection(const GameMeta::EndCheckConnectionMessage& message);
    void SendInstallInfo() const;

    void Start(Wait& wait);
    void ScheduleReport(Wait& wait);

    Wait _signIn{AnalyticsEventType::SIGN_IN_WAITING};
    Wait _checkConnection{AnalyticsEventType::CHECKC_ONNECTION_WAITING};
    GameMeta::SignInStartMessage _lastSignInStart;

    REFLECT(AuthAnalyticsAggregator, (AnalyticsAggregator))
};

}  // namespace Game
