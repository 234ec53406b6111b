/*
 * Loads a layout template on activation, builds the layout from it, and takes both down on
 * disposal or automatic destruction. OnActivatedInternal opens a layout that is already built, and
 * otherwise runs LoadAndOpen, which passes its lease on to SetupTemplate. The two task scopes hold
 * the work under way, so that clearing one cancels it. Teardown goes through
 * ClearLayoutAndReleaseTemplate, which destroys the layout before it lets go of the template.
 */
#include "infrastructure/ui/roots/UISelfConstructedWidget.h"

#include "infrastructure/assets/AssetReferenceEntryExt.h"
#include "runtime/tasks/Scheduler.h"

namespace Infrastructure {
namespace {

// Both arguments are taken by value, so they live in the coroutine's frame after the caller has
// returned.
Task<> CallWhenDone(TaskBase load, Action callback) {
    co_await load;
    callback.TryInvoke();
}

}  // namespace

UISelfConstructedWidget::PrepareDisposer UISelfConstructedWidget::Prepare(Action callback) {
    AssetLease lease;
    Tasks().Run(CallWhenDone(lease.Load<Engine::Template>(GetLayoutEntry().layoutReference), std::move(callback)));
    return lease;
}

void UISelfConstructedWidget::OnActivatedInternal(bool immediate) {
    _autoDestroy.Clear();
    if (HasLayout()) {
        UILayoutWidget::OnActivatedInternal(immediate);
    } else if (_loading.PendingCount() == 0) {
        _loading.Run(LoadAndOpen(immediate));
    }
}

void UISelfConstructedWidget::OnDeactivatedInternal(bool immediate) {
    _loading.Clear();
    UILayoutWidget::OnDeactivatedInternal(immediate);
}

Task<> UISelfConstructedWidget::LoadAndOpen(bool immediate) {
    AssetLease lease;
    const Engine::Template* loaded = co_await lease.Load<Engine::Template>(GetLayoutEntry().layoutReference);

    const UIBaseLayout* source = Require(loaded, "layout template").GetComponent<UIBaseLayout>();
    CheckLayoutKind(Require(source, "layout of " + loaded->AssetKey()));
    // The lease stays local until the checks have passed, so a throw above drops it and leaves the
    // members untouched.
    SetupTemplate(*source, std::move(lease));
    // The hooks of the installation may have hidden it.
    if (Active()) UILayoutWidget::OnActivatedInternal(immediate);
}

void UISelfConstructedWidget::SetupTemplate(const UIBaseLayout& source, AssetLease lease) {
    ClearLayoutAndReleaseTemplate();
    _builtLayout = UIFactory::CreateLayout(source, GetRectTransform(), LayoutPrefixName());
    _template = std::move(lease);
    _preloadedAssets.Preload(Internal::ListEntries(GetLayoutEntry().preloadAssets));

    SetupLayout(_builtLayout);
    SetVisibleInternal(false, /*layoutClearing=*/false);
}

bool UISelfConstructedWidget::AutomaticLayoutClearingInternal() {
    const LayoutEntry& entry = GetLayoutEntry();
    if (!entry.HasFlag(LayoutAutomationMode::AutoDestroy)) return false;

    // True means that the layout is gone on return: a delay of 0 clears it here, one of 500 starts
    // the timer and gives false.
    if (entry.autoDestroyDelayMs < 1) {
        ClearLayoutAndReleaseTemplate();
        return true;
    }
    if (_autoDestroy.PendingCount() == 0) _autoDestroy.Run(DestroyAfterDelay());
    return false;
}

Task<> UISelfConstructedWidget::DestroyAfterDelay() {
    co_await Delay(GetLayoutEntry().autoDestroyDelayMs, {}, DelayType::Unscaled);
    if (Visible()) co_await WaitUntilIsNotVisible();
    ClearLayoutAndReleaseTemplate();
}

void UISelfConstructedWidget::LayoutClearingInternal() {
    // Asked before the base class clears its layout, as the comparison needs that layout. One that
    // was not built here is not destroyed.
    const bool isOwnLayout = HasLayout() && &BaseLayout() == _builtLayout.Get();
    UILayoutWidget::LayoutClearingInternal();
    if (isOwnLayout && _builtLayout) UIFactory::Destroy(*std::exchange(_builtLayout, nullptr));
}

void UISelfConstructedWidget::ClearLayoutAndReleaseTemplate() {
    _autoDestroy.Clear();
    LayoutClearingInternal();
    _template.Dispose();
    _preloadedAssets.TryRelease();
    SetVisibleInternal(false);
}

void UISelfConstructedWidget::OnDisposeInternal() {
    // Stopped first, so that a load ending late cannot build a layout on a disposed widget.
    _loading.Clear();
    ClearLayoutAndReleaseTemplate();
    UILayoutWidget::OnDisposeInternal();
}

}  // namespace Infrastructure
