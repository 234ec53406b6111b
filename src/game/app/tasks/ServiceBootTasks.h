#pragma once

#include <memory>

#include "game/app/boot/IBootTask.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class DesktopInputReader;
}

/// The boot tasks that each install one service.
namespace Game {

struct MessagingBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    REFLECT(MessagingBootTask, (IBootTask))
};

struct AssetManagementBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    REFLECT(AssetManagementBootTask, (IBootTask))
};

/// After asset management, and before all that reads a content entry.
struct ContentManagementBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken token) override;
    void Dispose() override;

    REFLECT(ContentManagementBootTask, (IBootTask))
};

struct LocalizationBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    REFLECT(LocalizationBootTask, (IBootTask))
};

/// The reader stays registered when it is disposed.
class InputManagementBootTask final : public IBootTask {
public:
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

private:
    std::shared_ptr<Infrastructure::DesktopInputReader> _inputReader;

    REFLECT(InputManagementBootTask, (IBootTask))
};

struct AppManagementBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    REFLECT(AppManagementBootTask, (IBootTask))
};

struct InAppReviewBootTask final : IBootTask {
    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    REFLECT(InAppReviewBootTask, (IBootTask))
};

}  // namespace Game
