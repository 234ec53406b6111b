#include "game/app/tasks/UIBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "infrastructure/ui/roots/UILayers.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Infrastructure;

namespace Game {

template <class Manager, class Dispatcher>
Manager& UIBootTask::AddDispatcher() {
    const auto manager = std::make_shared<Manager>();
    const auto dispatcher = std::make_shared<Dispatcher>(manager);
    Corvantis::ServiceLocator<Dispatcher>::Register(dispatcher);
    _disposables.insert(_disposables.end(), {manager, dispatcher});
    return *manager;
}

Task<> UIBootTask::RunAsync(CancellationToken) {
    UILayers::Initialize(std::make_shared<UILayersManagement>());
    UIScreenManager& screens = AddDispatcher<UIScreenManager, UIScreenDispatcher>();
    AddDispatcher<UIWindowManager, UIWindowDispatcher>();
    AddDispatcher<UIPopupManager, UIPopupsDispatcher>();
    // Last, since the default screen may ask for any dispatcher.
    screens.Initialize();
    return {};
}

void UIBootTask::Dispose() {
    for (const auto& disposable : std::exchange(_disposables, {})) disposable->Dispose();
}

}  // namespace Game
