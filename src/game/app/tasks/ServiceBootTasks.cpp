/*
 * Each task here creates one service and makes it reachable through a global access point, and
 * most take it down again in `Dispose`. Only content management has to wait for its service to
 * start; the others are done when `RunAsync` returns. The messaging task also carries a small
 * round trip for manual use: a subscription to its own test message, a send, and a log line on
 * delivery.
 */
#include "game/app/tasks/ServiceBootTasks.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/app/AppManager.h"
#include "infrastructure/app/GooglePlayInAppReview.h"
#include "infrastructure/app/InAppReviewManager.h"
#include "infrastructure/assets/AssetLoader.h"
#include "infrastructure/content/ClientContentConfigurer.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/input/DesktopInputReader.h"
#include "infrastructure/localization/Localization.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {

Task<> MessagingBootTask::RunAsync(CancellationToken) {
    Messenger::Initialize(std::make_shared<MessengerHub>());
    return {};
}

void MessagingBootTask::Dispose() {
    Messenger::Terminate();
}

void MessagingBootTask::SendMessage(std::string_view text) const {
    // Copies the text into the message, so the caller's buffer need not outlive the call.
    Messenger::Send(TestPlayerMessage{.test = std::string(text)});
}

void MessagingBootTask::Subscribe() {
    // Keeps it to one subscription: after two calls to `Subscribe`, sending "a" still logs
    // "OnDelivery:a" once.
    Unsubscribe();
    _token = Messenger::Subscribe(Receiver<TestPlayerMessage>(this, &MessagingBootTask::OnDelivery));
}

void MessagingBootTask::Unsubscribe() {
    // Without a subscription there is nothing to end, so this may be called at any time, also
    // twice in a row.
    if (!_token) return;
    _token->Unsubscribe();
    _token = nullptr;
}

void MessagingBootTask::OnDelivery(const TestPlayerMessage& message) const {
    QLog::Log(this, "OnDelivery:" + message.test);
}

Task<> AssetManagementBootTask::RunAsync(CancellationToken) {
    AssetLoader::Initialize(std::make_shared<AssetManagementSystem>());
    return {};
}

void AssetManagementBootTask::Dispose() {
    AssetLoader::Terminate();
}

Task<> ContentManagementBootTask::RunAsync(CancellationToken token) {
    const auto system = std::make_shared<ContentManagementSystem>(std::make_shared<ClientRuntimeContentConfigurer>());
    co_await system->InitializeAsync(token);
    // Set only after the wait, so that readers of `ContentManager` do not meet a system that is
    // half loaded. If the start throws, it is not set at all.
    ContentManager::Initialize(system);
}

void ContentManagementBootTask::Dispose() {
    ContentManager::Terminate();
}

Task<> LocalizationBootTask::RunAsync(CancellationToken) {
    Localization::Initialize(std::make_shared<LocalizationManagement>());
    return {};
}

void LocalizationBootTask::Dispose() {
    Localization::Terminate();
}

Task<> InputManagementBootTask::RunAsync(CancellationToken) {
    _inputReader = std::make_shared<DesktopInputReader>();
    // Registered under the interface, so that users ask for an `IInputReader` and do not depend on
    // the desktop one.
    ServiceLocator<IInputReader>::Register(_inputReader);
    return {};
}

void InputManagementBootTask::Dispose() {
    _inputReader->Dispose();
}

Task<> AppManagementBootTask::RunAsync(CancellationToken) {
    AppManager::Initialize(std::make_shared<AppManagement>());
    return {};
}

void AppManagementBootTask::Dispose() {
    AppManager::Terminate();
}

Task<> InAppReviewBootTask::RunAsync(CancellationToken) {
    InAppReviewManager::Initialize(std::make_shared<GooglePlayInAppReview>());
    return {};
}

void InAppReviewBootTask::Dispose() {
    InAppReviewManager::Terminate();
}

}  // namespace Game
