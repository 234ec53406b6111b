/*
 * Places root widgets on the canvas of their layer, and lets closable ones ask for their own
 * closing after a delay. The delay hangs on a token that is made on demand and cancelled when
 * closing begins, so a late request cannot hit a later opening.
 */
#include "infrastructure/ui/roots/UIBaseRootWidget.h"

#include "infrastructure/ui/roots/UILayers.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

namespace Infrastructure {

Engine::RectTransform* UISelfConstructedLayerWidget::GetRectTransform() const {
    return UILayers::Get(Layer()).rectTransform;
}

void UIBaseRootWidget::Initialize() {
    throw Exception(Text::Format(INITIALIZE_OVERRIDE_EXCEPTION_MESSAGE_FORMAT, WidgetTypeName()));
}

CancellationToken UIClosableRootWidget::ClosableCancellationToken() {
    if (!_closableCts) _closableCts.emplace();
    return _closableCts->Token();
}

Task<> UIClosableRootWidget::RequestCloseAsync(int delayMs) {
    // An inactive or disposed widget gets an empty task, and no token is made for it.
    return Active() && !IsDisposed() ? Tasks().Bind(RequestCloseAfter(delayMs)) : Task<>();
}

Task<> UIClosableRootWidget::RequestCloseAfter(int delayMs) {
    co_await Delay(delayMs, ClosableCancellationToken());
    RequestClose();
}

void UIClosableRootWidget::OnBeganClosingInternal() {
    // Taken out before it is cancelled, so the next call for a token makes a new source and does
    // not get the cancelled one.
    if (const auto closable = std::exchange(_closableCts, std::nullopt)) closable->Cancel();
    UIBaseRootWidget::OnBeganClosingInternal();
}

}  // namespace Infrastructure
