#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "corvantis/messaging/MessageSubscriptionToken.h"
#include "game/app/boot/IBootTask.h"
#include "runtime/core/Lifetime.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class DesktopInputReader;
}

/// The boot tasks that each install one service.
namespace Game {

/// Installs the global hub. Its other operations are for trying the hub out by hand; nothing in the game calls them.
/// Its subscription goes quiet when the task is freed.
class MessagingBootTask final : public IBootTask, public Guarded {
public:
    struct TestPlayerMessage {
        std::string test;
    };

    Task<> RunAsync(CancellationToken) override;
    void Dispose() override;

    void SendMessage(std::string_view text) const;
    /// Replaces the previous subscription, if any.
    void Subscribe();
    void Unsubscribe();

private:
    void OnDelivery(const TestPlayerMessage& message) const;

    std::shared_ptr<Corvantis::IMessageSubscriptionToken> _token;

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
