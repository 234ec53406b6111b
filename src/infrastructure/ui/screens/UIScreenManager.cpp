/*
 * Makes screens on demand and switches between them, with at most one current. Show and
 * TryShowDefault lead to SetCurrent, which hides the old screen, shows the new one and then
 * records it. Hooks and listeners can call back in during these steps, so _current is checked
 * again after each of them. Blockers stop the showing but not the choice: the current screen stays
 * recorded and appears once the last blocker is gone.
 */
#include "infrastructure/ui/screens/UIScreenManager.h"

#include <fmt/format.h>

#include "corvantis/utilities/StringExt.h"
#include "infrastructure/ui/logging/GUIDebug.h"
#include "infrastructure/ui/screens/DefaultScreenAttribute.h"
#include "infrastructure/ui/screens/UIScreenFactory.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"

namespace Infrastructure {

void UIScreenManager::Initialize() {
    for (const auto& [type, autoShow] : DefaultScreenAttribute::All()) {
        IScreen& screen = GetOrCreate(type);
        if (_default) {
            // The first marked screen stays the default. A further one has been made by now, but
            // is neither set nor shown.
            GUIDebug::LogError(fmt::format("More than one default screen [ {}", type.widget.name));
        } else {
            SetDefault(screen, autoShow);
        }
    }
    if (!_default) GUIDebug::LogWarning("No default screen");

    RootEntries::PreloadLayouts<UIScreenEntry>(_preloader);
}

IScreen* UIScreenManager::TryGet(std::type_index type) const {
    const auto* screen = _screens.Find(type);
    return screen ? screen->get() : nullptr;
}

IScreen& UIScreenManager::GetOrCreate(const RootType& type) {
    IScreen* present = TryGet(type.id);
    return present ? *present : *_screens.Add(type.id, UIScreenFactory::Create(type.widget));
}

IScreen* UIScreenManager::TryGetOrCreate(const RootType& type) {
    if (IScreen* present = TryGet(type.id)) return present;
    std::shared_ptr<IScreen> screen = UIScreenFactory::TryCreate(type.widget);
    return screen ? _screens.Add(type.id, std::move(screen)).get() : nullptr;
}

void UIScreenManager::ThrowNotGot(std::string_view className) {
    throw Exception(fmt::format("Error on getting screen by type [ {} ]", className));
}

void UIScreenManager::Hide() {
    if (!_current || _current == _default) return;
    HideAndForgetCurrent();
    TryShowDefault();
}

void UIScreenManager::TryShowDefault() {
    if (!_current && _default) SetCurrent(*_default);
}

void UIScreenManager::SetDefault(IScreen& screen, bool autoShow) {
    if (&screen == _default) return;
    // Forgetting the old default leaves no current screen, which lets TryShowDefault show the new
    // one. Without autoShow, none is current afterwards.
    if (_current && _current == _default) HideAndForgetCurrent();
    _default = &screen;
    if (autoShow) TryShowDefault();
}

void UIScreenManager::SetCurrent(IScreen& screen) {
    if (&screen == _current) return;
    if (_current) HideAndForgetCurrent();
    TryShow(screen);

    // A hook or a listener may have shown another screen meanwhile, and that is the later request.
    if (_current && _current != &screen) {
        // Suppose a listener to A's Showed shows B: the inner call makes B current, and the outer
        // one arrives here, hides A and leaves B in place.
        Hide(screen);
    } else if (!screen.Widget().IsDisposed()) {
        // Recorded even if blockers kept it hidden, so that RemoveShowBlocker knows what to show.
        _current = &screen;
    }
}

void UIScreenManager::HideAndForgetCurrent() {
    IScreen* screen = _current;
    Hide(*screen);
    // Hiding may have led to another screen becoming current, which must not be forgotten.
    if (_current == screen) _current = nullptr;
}

void UIScreenManager::TryShow(IScreen& screen) {
    if (!_blockers.IsEmpty()) {
        const std::string names = Corvantis::StringExt::GetCompositeString(
            _blockers, {.vertical = true, .numerate = true}, [](const auto& blocker) { return blocker.second; });
        GUIDebug::LogWarning(fmt::format("Block show screen (blockers ({}):\n{})", _blockers.Count(), names));
        // Showed is not raised for a blocked screen. It follows when the screen really appears.
        return;
    }
    screen.Show();
    Showed.Invoke(screen);
}

void UIScreenManager::Hide(IScreen& screen) {
    RootEntries::TryReleasePreloadedLayout<UIScreenEntry>(_preloader, screen.EntryId());
    screen.Hide();
}

void UIScreenManager::AddShowBlocker(const void* blocker, std::string_view className) {
    if (_blockers.TryAdd(blocker, className) && _current) Hide(*_current);
}

void UIScreenManager::RemoveShowBlocker(const void* blocker) {
    // With two blockers, removing the first shows nothing and removing the second shows the
    // current screen. An unknown address changes nothing.
    if (_blockers.Remove(blocker) && _blockers.IsEmpty() && _current) TryShow(*_current);
}

void UIScreenManager::Dispose() {
    // Cleared before the screens go, so neither pointer outlives its owner in _screens.
    _current = nullptr;
    _default = nullptr;
    for (const auto& [type, screen] : _screens) screen->Widget().Dispose();
    _screens.Clear();
    _preloader.Dispose();
}

}  // namespace Infrastructure
