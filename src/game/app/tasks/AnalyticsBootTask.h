#pragma once

#include <memory>

#include "game/app/boot/IBootTask.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class AnalyticsCenter;
}

namespace Game {

/// Registers the `AnalyticsCenter` once each of its integrations has started or failed.
class AnalyticsBootTask final : public IBootTask {
public:
    Task<> RunAsync(CancellationToken token) override;
    void Dispose() override;

private:
    std::shared_ptr<Infrastructure::AnalyticsCenter> _center;

    REFLECT(AnalyticsBootTask, (IBootTask))
};

/// Gives an active center one of every registered kind of aggregator. They end with the center.
struct AnalyticsInstaller final : IInstaller {
    void Install() override;

    REFLECT(AnalyticsInstaller, (IInstaller))
};

}  // namespace Game
