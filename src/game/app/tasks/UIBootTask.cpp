/*
 * Builds the user interface's services in order: first the layers, then a manager and dispatcher
 * pair each for screens, windows and popups, and last the start of the screen manager. The
 * dispatchers are kept in fields for the manual operations, while managers and dispatchers
 * together go into one list that `Dispose` works through.
 */
#include "game/app/tasks/UIBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/shop/ShopBetweenStepsWindow.h"
#include "infrastructure/ui/popups/UIPopupsDispatcher.h"
#include "infrastructure/ui/roots/UILayers.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Infrastructure;

namespace Game {

// The returned reference stays valid after the local pointer is gone, because `_disposables`
// shares ownership of the manager.
template <class Manager, class Dispatcher>
Manager& UIBootTask::AddDispatcher(std::shared_ptr<Dispatcher>& dispatcher) {
    const auto manager = std::make_shared<Manager>();
    dispatcher = std::make_shared<Dispatcher>(manager);
    Corvantis::ServiceLocator<Dispatcher>::Register(dispatcher);
    // Puts each manager before its dispatcher, and `Dispose` keeps that order: screens, then
    // windows, then popups.
    _disposables.insert(_disposables.end(), {manager, dispatcher});
    return *manager;
}

UIBootTask::~UIBootTask() {
    // `_blocking` is set only after `_screens` has passed its check, so the pointer is not null
    // here.
    if (_blocking) _screens->RemoveShowBlocker(this);
}

Task<> UIBootTask::RunAsync(CancellationToken) {
    UILayers::Initialize(std::make_shared<UILayersManagement>());
    UIScreenManager& screens = AddDispatcher<UIScreenManager>(_screens);
    AddDispatcher<UIWindowManager>(_windows);
    AddDispatcher<UIPopupManager>(_popups);
    // Last, since the default screen may ask for any dispatcher.
    screens.Initialize();
    return {};
}

void UIBootTask::Dispose() {
    // Empties the list before going through it, so a second call finds nothing to dispose.
    for (const auto& disposable : std::exchange(_disposables, {})) disposable->Dispose();
}

void UIBootTask::TryShowDefaultEditor() {
    Require(_screens, "screens").TryShowDefault();
}

void UIBootTask::AddShowBlockerEditor() {
    Require(_screens, "screens").AddShowBlocker(this);
    _blocking = true;
}

void UIBootTask::RemoveShowBlockerEditor() {
    Require(_screens, "screens").RemoveShowBlocker(this);
    _blocking = false;
}

void UIBootTask::HideEditor() {
    Require(_screens, "screens").Hide();
}

void UIBootTask::ShowShopBetweenStepsWindowDefaultEditor() {
    Require(_windows, "windows").Show<GameUI::ShopBetweenStepsWindow>();
}

}  // namespace Game
