/*
 * Runs two sets of timed effects, one when the view starts and one when it ends. Each set has one
 * clock for all its containers, which begin together, progress each frame and leave the set once
 * ended. The starting set may still run when the view ends, so both are moved on after that.
 */
#include "game/view/effects/EffectView.h"

#include "engine/scene/Time.h"
#include "game/view/core/ViewHandler.h"

namespace GameLogic {

namespace {

void Finish(const EffectContainer& container) {
    container.UpdateProgress(1);
    container.EndTransition();
}

}  // namespace

void EffectView::OnCreated() {
    for (const EffectContainer& container : onInitialize) container.Initialize();
    for (const EffectContainer& container : onDeInitialize) container.Initialize();
}

void EffectView::OnInitialize() {
    // Effects left from the last use are ended here, before the same containers begin anew, and
    // both clocks go back to 0.
    _initializeEffects.Reset();
    _deInitializeEffects.Reset();
    _initializeEffects.Begin(onInitialize);
}

void EffectView::AfterDeInitializeUpdate() {
    _initializeEffects.Update();
    _deInitializeEffects.Update();
}

void EffectView::OnDeInitialize() {
    _deInitializeEffects.Begin(onDeInitialize);
    // The slower set decides: with 0.3 and 0.8 seconds left, the delay is 0.8.
    Handler().cacheTimeout.SetDelay(
        std::max(_initializeEffects.RemainDuration(), _deInitializeEffects.RemainDuration()));
}

void EffectView::RunningEffects::Begin(const std::vector<EffectContainer>& containers) {
    for (const EffectContainer& container : containers) {
        // These point into the view's own vectors, which must not be resized while effects run.
        _containers.push_back(&container);
        container.BeginTransition();
    }
}

void EffectView::RunningEffects::Update() {
    if (_containers.empty()) return;
    _elapsed += Engine::Time::DeltaTime();
    for (size_t i = 0; i < _containers.size();) {
        const EffectContainer& container = *_containers[i];
        if (container.duration <= _elapsed) {
            Finish(container);
            // The last container fills the gap, and `i` stays so that it is looked at next.
            _containers[i] = _containers.back();
            _containers.pop_back();
        } else {
            // A duration of 0 is finished above and never divides; 0.2 of 0.5 seconds gives 0.4.
            container.UpdateProgress(_elapsed / container.duration);
            ++i;
        }
    }
}

void EffectView::RunningEffects::Reset() {
    for (const EffectContainer* container : _containers) Finish(*container);
    _containers.clear();
    _elapsed = 0;
}

float EffectView::RunningEffects::RemainDuration() const {
    float remain = 0;
    for (const EffectContainer* container : _containers) remain = std::max(remain, container->duration - _elapsed);
    return remain;
}

}  // namespace GameLogic
