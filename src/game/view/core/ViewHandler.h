#pragma once

#include "game/view/core/View.h"
#include "game/view/core/ViewPool.h"
#include "runtime/core/Event.h"

namespace GameLogic {

/// The root of an entity's view. It drives its `views` from the world's late update, so they stand still in a pause:
///
/// - live: the entity exists;
/// - grace: it is gone, but the views are updated until `deInitializeTimer` expires;
/// - cache: the object is hidden and unbound, and stays out of its pool until `cacheTimeout` expires, so that effects
///   which have left it can finish.
class ViewHandler final : public PooledViewOf<Corvantis::Entity> {
public:
    /// Expires after `targetTime` and the longest delay that was asked for.
    class Timer {
    public:
        float targetTime = 0;

        [[nodiscard]] bool IsStarted() const { return _started; }
        [[nodiscard]] bool IsExpired() const { return _timerProgress >= targetTime; }

        void Start();
        void SetDelay(float delay) { _delay = std::max(_delay, delay); }
        void Update(float deltaTime) { _timerProgress += deltaTime; }
        void Reset();

    private:
        float _delay = 0;
        float _timerProgress = 0;
        bool _started = false;

        REFLECT(Timer, (), targetTime)
    };

    Timer deInitializeTimer;
    Timer cacheTimeout;
    std::vector<std::unique_ptr<View>> views;

    void Initialize() override;
    void DeInitialize() override;

private:
    void Awake() override;
    void OnDestroy() override;

    void LateGameUpdate();
    void UpdateGracePeriod();
    void RetrieveIfExpired();
    void ForEachView(void (View::*step)());

    Subscription _updates;

    REFLECT(ViewHandler, (PooledViewOf<Corvantis::Entity>), deInitializeTimer, cacheTimeout, views)
};

}  // namespace GameLogic
