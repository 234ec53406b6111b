#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Event.h"

namespace Engine::Internal {

class TweenNode;

/// Owns the tweens that are in no sequence, and advances them once a frame in the order of their making.
class TweenPlayer {
public:
    TweenPlayer();

    void Add(std::shared_ptr<TweenNode> node);

private:
    void Update();

    std::vector<std::shared_ptr<TweenNode>> _nodes;
    Subscription _frames;
};

}  // namespace Engine::Internal
