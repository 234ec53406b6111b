/*
 * Plays a widget's animations by key. A key names a layer and a clip, and a layer runs one tween
 * at a time, so a new request cuts short the old one on its layer and leaves the other layers
 * alone. `SetupLayout` must come before `Play`, as it registers the creators that build the
 * sequences. `Play` then either lets the sequence run or jumps through it at once, calling the
 * request's callbacks and switching the widget's visibility for opening and closing.
 */
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"

#include <fmt/format.h>

#include "infrastructure/ui/animation/AnimationTweenCallback.h"
#include "infrastructure/ui/logging/GUIDebug.h"
#include "infrastructure/ui/widgets/UIWidget.h"
#include "runtime/core/Text.h"

namespace Infrastructure {

using namespace Engine;
using WidgetAnimationType::CLOSING;
using WidgetAnimationType::OPENING;

namespace {

constexpr float IMMEDIATE_SECONDS = 1;

/// Stops what runs on a layer where it stands, and lets its request know.
void Interrupt(AnimationLayer& layer) {
    // The layer is emptied before the callback runs, so a request made from inside it finds
    // nothing left to interrupt. The tween is killed on leaving, even if the callback throws.
    const Tween tween = std::exchange(layer.tween, {});
    const Action endCallback = std::exchange(layer.endCallback, {});
    const ScopeExit kill([&tween] { tween.Kill(); });
    if (tween.IsActive()) endCallback.TryInvoke();
}

}  // namespace

bool WidgetAnimatorExt::IsVisibleKey(std::string_view key) {
    return key == OPENING || key == CLOSING;
}

std::pair<std::string, std::string> WidgetAnimatorExt::Split(std::string_view key) {
    const std::vector<std::string> parts = Text::Split(key, AnimationLayer::SEPARATOR);
    // A key without a separator is all clip name, on the layer with the empty name. Parts after
    // the second are dropped.
    if (parts.size() < 2) return {"", std::string(key)};
    return {parts[0], parts[1]};
}

void BaseWidgetAnimator::Setup(UIWidget& widget) {
    OnInitialized();
    CheckWidget(widget);
    _widget = &widget;
}

bool BaseWidgetAnimator::SetupLayout(UIBaseLayout& layout) {
    if (_layout.Get() == &layout) return false;
    CheckLayout(layout);
    _layout = layout;
    FillCreators();
    return true;
}

void BaseWidgetAnimator::FillCreators() {
    _keyToSequenceCreator[OPENING] = {this, &BaseWidgetAnimator::CreateOpeningSequence};
    _keyToSequenceCreator[CLOSING] = {this, &BaseWidgetAnimator::CreateClosingSequence};

    const size_t customCount = _layout->UseAnimations() ? _layout->customSequences.size() : 0;
    for (size_t index = 0; index < customCount; ++index) {
        const std::string& key = _layout->customSequences[index].key;
        // The key stays registered under a later layout, when this one may be gone.
        _keyToSequenceCreator[key] = [this, key, layout = _layout, index] {
            Sequence sequence;
            OnCreateCustomSequence(key, sequence);
            if (layout) layout->customSequences.at(index).sequence.Participate(sequence);
            return sequence;
        };
    }
    // Comes last, so that a derived class can replace any creator registered above.
    OnFill(_keyToSequenceCreator);
}

Sequence BaseWidgetAnimator::CreateOpeningSequence() {
    Sequence sequence;
    OnCreateOpeningSequence(sequence);
    // The layout's own animation joins the sequence that the code has already filled, so both
    // belong to one tween.
    if (_layout->UseAnimations()) _layout->openingSequence.Participate(sequence);
    return sequence;
}

Sequence BaseWidgetAnimator::CreateClosingSequence() {
    Sequence sequence;
    OnCreateClosingSequence(sequence);
    if (_layout->UseAnimations()) _layout->closingSequence.Participate(sequence);
    return sequence;
}

Sequence BaseWidgetAnimator::CreateSequence(const std::string& key) {
    // An empty sequence, here or for an unknown key, does not fail the request: `Play` still calls
    // its callbacks and sets the visibility.
    if (!_layout) return {};
    if (const auto creator = _keyToSequenceCreator.find(key); creator != _keyToSequenceCreator.end()) {
        return creator->second();
    }
    GUIDebug::LogWarning("Not found sequence by key [ " + key + " ]!", _layout);
    return {};
}

void BaseWidgetAnimator::Play(WidgetAnimationArgs args, bool immediate) {
    const auto [layerName, clipName] = WidgetAnimatorExt::Split(args.key);
    AnimationLayer& layer = _layers[layerName];
    // Any callback may make a newer request, or dispose the widget; that has the last word.
    const auto isCurrent = [&, request = ++layer.request] { return layer.request == request && !_isDisposed; };
    const auto applyVisibility = [&] {
        if (isCurrent() && layerName == AnimationLayer::VISIBILITY_NAME) SetWidgetVisible(args.key == OPENING);
    };

    Interrupt(layer);
    if (!isCurrent()) return;

    layer.clipName = clipName;
    const Sequence sequence = CreateSequence(args.key);
    if (sequence && !immediate) return Animate(layer, sequence, std::move(args));

    // Paused, so that a callback that throws does not leave it playing.
    const bool jumps = sequence.Pause().IsActive();
    args.startCallback.TryInvoke();
    if (isCurrent()) AnimationTweenCallback::Jump(sequence, IMMEDIATE_SECONDS);
    sequence.Kill();

    // Without a sequence the visibility changes before the end callback, and after a jump it
    // changes behind it. Each step checks again whether the request is still the current one.
    if (!jumps) applyVisibility();
    if (isCurrent()) args.endCallback.TryInvoke();
    if (jumps) applyVisibility();
}

void BaseWidgetAnimator::Animate(AnimationLayer& layer, const Sequence& sequence, WidgetAnimationArgs args) {
    layer.tween = sequence.SetOwner(Guard());
    // Kept on the layer and not in the sequence, so that `Interrupt` can call it when the tween is
    // cut short.
    layer.endCallback = std::move(args.endCallback);

    sequence.PrependCallback([this, opens = args.key == OPENING, startCallback = std::move(args.startCallback)] {
        // Shown before the start callback, so that the callback finds the widget visible.
        if (opens) SetWidgetVisible(true);
        startCallback.TryInvoke();
    });
    // Holds a reference to the layer, so layers must not be moved or erased while a sequence may
    // run.
    sequence.AppendCallback([this, &layer, closes = args.key == CLOSING] {
        // Taken off the layer before anything else is called. If hiding the widget or the callback
        // itself starts a new request, `Interrupt` cannot call it a second time.
        const Action endCallback = std::exchange(layer.endCallback, {});
        if (closes) SetWidgetVisible(false);
        endCallback.TryInvoke();
    });
}

void BaseWidgetAnimator::SetWidgetVisible(bool visible) const {
    if (_widget) _widget->SetVisible(visible);
}

Tween BaseWidgetAnimator::FindTween(std::string_view key, std::string_view verb) const {
    // Opening and closing cannot be controlled by key: a closing that was stopped halfway would
    // not reach the step that hides the widget.
    if (WidgetAnimatorExt::IsVisibleKey(key)) {
        GUIDebug::LogError(fmt::format("Can't {} visible animation", verb));
        return {};
    }
    const auto [layerName, clipName] = WidgetAnimatorExt::Split(key);
    const auto layer = _layers.find(layerName);
    // The clip must be the last one requested on its layer, so an old key does not affect the clip
    // that replaced it.
    return layer != _layers.end() && layer->second.clipName == clipName ? layer->second.tween : Tween();
}

void BaseWidgetAnimator::Stop(std::string_view key, bool complete) {
    FindTween(key, "stop").Kill(complete);
}

void BaseWidgetAnimator::Pause(std::string_view key) {
    FindTween(key, "pause").Pause();
}

void BaseWidgetAnimator::Resume(std::string_view key) {
    FindTween(key, "resume").Play();
}

void BaseWidgetAnimator::Dispose() {
    // Set before the rest, so that a second call does nothing and a `Play` under way sees that it
    // is no longer current.
    if (std::exchange(_isDisposed, true)) return;
    _widget = nullptr;
    _layout = nullptr;
    _keyToSequenceCreator.clear();
    // Killed directly and not through `Interrupt`, which would call the end callbacks of a widget
    // that is going away.
    for (const auto& [name, layer] : _layers) layer.tween.Kill();
    OnDispose();
}

}  // namespace Infrastructure
