/*
 * Forwards the calls on a tween handle to the node behind it. A handle holds only a weak pointer,
 * while the player is given a shared one, so dropping handles does not stop a tween. Each call
 * first asks `Node` for a live node and does nothing without one. Setters write straight into the
 * node's settings or playback, which its next seek or update reads; `Goto` and `Kill` act at once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenPlayer.h"
#include "runtime/core/Static.h"

namespace Engine {

using Internal::TweenNode;

Tween::Tween(const std::shared_ptr<TweenNode>& node) : _node(node) {
    Static<Internal::TweenPlayer>().Add(node);
}

std::shared_ptr<TweenNode> Tween::Node() const {
    // A node whose owner has died counts as gone here, even before the next update has killed it.
    auto node = _node.lock();
    return node && node->IsAlive() ? node : nullptr;
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = Node();
    return node && node->playback.isPlaying;
}

bool Tween::IsComplete() const {
    const auto node = Node();
    return node && node->IsAtEnd();
}

float Tween::Duration() const {
    const auto node = Node();
    return node ? node->Length() : 0;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto node = Node()) node->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto node = Node()) {
        // Checked before anything is written, so a call that throws leaves the old delay in place.
        node->RequireUnplaced();
        node->settings.delay = std::max(0.f, seconds);
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto node = Node()) {
        node->RequireUnplaced();
        // Any negative count means endless, and 0 is raised to 1.
        node->settings.loops = count < 0 ? ENDLESS : std::max(count, 1);
        node->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (const auto node = Node()) node->playback.autoKill = autoKill;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (const auto node = Node()) node->playback.isUnscaled = unscaled;
    return *this;
}

Tween Tween::SetOwner(LifetimeGuard owner) const {
    if (const auto node = Node()) node->settings.owner = std::move(owner);
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    if (const auto node = Node()) node->settings.onStart = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto node = Node()) node->settings.onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (const auto node = Node()) node->settings.onKill = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
    if (const auto node = Node()) node->playback.isPlaying = true;
    return *this;
}

Tween Tween::PlayForward() const {
    return Run(false);
}

Tween Tween::PlayBackwards() const {
    return Run(true);
}

Tween Tween::Run(bool backwards) const {
    // Only the direction changes; the playhead goes on from where it stands.
    if (const auto node = Node()) node->playback.isBackwards = backwards;
    return Play();
}

Tween Tween::Pause() const {
    if (const auto node = Node()) node->playback.isPlaying = false;
    return *this;
}

void Tween::Goto(float seconds, bool withCallbacks) const {
    const auto node = Node();
    if (!node || node->IsNested()) return;
    // Paused before the seek, so that a callback which calls `Play` during it has the last word.
    node->playback.isPlaying = false;
    node->Seek(seconds, {.withCallbacks = withCallbacks});
}

void Tween::Kill(bool complete) const {
    const auto node = Node();
    if (!node) return;
    // The seek must come first, since a killed node ignores it. The local shared pointer keeps the
    // node alive even if a callback drops the other references.
    if (complete && !node->IsEndless()) node->Seek(node->Length(), {.withCallbacks = true});
    node->Kill();
}

}  // namespace Engine
