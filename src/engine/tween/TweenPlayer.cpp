#include "engine/tween/TweenPlayer.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenNode.h"
#include "runtime/core/Log.h"

namespace Engine::Internal {
namespace {

void Step(TweenNode& node) {
    try {
        node.Advance(node.playback.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    } catch (...) {
        // Its target refuses the value, and would do so again in every frame.
        Log::Exception(std::current_exception());
        node.Kill();
    }
}

}  // namespace

TweenPlayer::TweenPlayer() : _frames(FrameLoop::On(FramePhase::Tweens).Subscribe(this, &TweenPlayer::Update)) {}

void TweenPlayer::Add(std::shared_ptr<TweenNode> node) {
    _nodes.push_back(std::move(node));
}

void TweenPlayer::Update() {
    // Callbacks may add tweens; those wait for the next frame.
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        TweenNode& node = *_nodes[i];
        if (node.IsNested()) continue;
        if (node.IsAlive() && node.playback.isPlaying) Step(node);
        if (!node.IsAlive()) node.Kill();
    }
    std::erase_if(_nodes, [](const auto& node) { return node->IsNested() || !node->IsAlive(); });
}

}  // namespace Engine::Internal
