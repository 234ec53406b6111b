/*
 * Prepares a loaded controller for playing by turning the names in its transitions and the paths
 * in its clips into indices. Clips that move the same path share one target, whichever layers they
 * belong to.
 */
#include "engine/render/animation/AnimatorController.h"

namespace Engine {

namespace {

int IndexOfState(const AnimatorLayer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
    if (found == layer.states.end()) throw KeyNotFoundException(fmt::format("The layer has no state [ {} ].", name));
    return static_cast<int>(found - layer.states.begin());
}

}  // namespace

void AnimatorController::OnAfterDeserialize() {
    _targets.clear();
    for (AnimatorLayer& layer : layers) {
        if (layer.states.empty()) throw FormatException("A layer needs at least one state.");
        for (AnimatorState& state : layer.states) {
            for (AnimatorTransition& transition : state.transitions)
                transition.state = IndexOfState(layer, transition.to);
            // Emptied first, so that a second run does not double the list. A state without a clip
            // keeps it empty.
            state.trackTargets.clear();
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks) state.trackTargets.push_back(AddTarget(track));
        }
    }
}

// Gives an index and not a pointer, since the list may still grow. A path that is already there
// only gains flags.
int AnimatorController::AddTarget(const AnimationTrack& track) {
    auto target = std::ranges::find(_targets, track.target, &Target::path);
    if (target == _targets.end()) target = _targets.insert(target, {track.target});
    target->moves |= !track.position.empty();
    target->turns |= !track.rotation.empty();
    target->scales |= !track.scale.empty();
    return static_cast<int>(target - _targets.begin());
}

}  // namespace Engine
