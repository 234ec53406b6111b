/*
 * Ties an aggregator to its center: it listens to outgoing events from construction on and hands
 * its own events to that center until it is disposed.
 */
#include "infrastructure/analytics/AnalyticsAggregator.h"

#include "infrastructure/analytics/AnalyticsCenter.h"

namespace Infrastructure {

void AnalyticsAggregator::Construct(AnalyticsCenter& center) {
    _center = &center;
    Keep(center.BeforeSend.Subscribe([this](AnalyticsEventArgs& args) { OnBeforeSend(args.id, args.parameters); }));
}

void AnalyticsAggregator::Dispose() {
    if (!_center) return;
    StopListening();
    OnDisposeInternal();
    // Cleared last, so `OnDispose` can still call `Send`; a second `Dispose` then returns at once.
    _center = nullptr;
}

void AnalyticsAggregator::Send(std::string id, AnalyticsParameters parameters) const {
    AnalyticsEventArgs args{std::move(id), std::move(parameters)};
    Send(args);
}

void AnalyticsAggregator::Send(AnalyticsEventArgs& args) const {
    Require(_center, "analytics center").Send(args);
}

}  // namespace Infrastructure
