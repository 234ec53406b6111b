/*
 * Plays a controller's states on the nodes below this component. Binding makes a player for each
 * layer and records the rest pose of each target node. A frame then lets every layer take at most
 * one transition and add its clips' weighted offsets to the nodes, writes rest pose plus offsets
 * to the transforms once, and runs the behaviours last, so that they see the new pose. Unbinding
 * puts the rest pose back.
 */
#include "engine/render/animation/Animator.h"

#include "engine/scene/Transform.h"
#include "runtime/core/Convert.h"

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the controller is replaced: unbinding matches `_nodes` by index to the
    // targets of the controller they were bound to.
    Unbind();
    _controller = std::move(controller);
    if (IsActiveAndEnabled()) Bind();
}

float Animator::GetFloat(NameId name) const {
    const Parameter* parameter = Find(name);
    return parameter ? parameter->value : 0;
}

const AnimatorState* Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < CountOf(_players) ? _players[layer].current.state : nullptr;
}

int Animator::CurrentClipCount(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    return state && state->clip ? 1 : 0;
}

void Animator::Advance(float deltaTime) {
    for (size_t layer = 0; layer < _players.size(); ++layer) {
        LayerPlayer& player = _players[layer];
        TakeTransition(player, _controller->layers[layer]);

        player.fadeElapsed += deltaTime;
        // 0.1 s into a fade of 0.4 s the current state weighs 0.25 and the previous one 0.75. A
        // fade of 0 gives 1 at once, without dividing.
        const float weight = player.fadeElapsed < player.fadeDuration ? player.fadeElapsed / player.fadeDuration : 1;
        Play(player.current, deltaTime, weight);
        if (weight < 1) Play(player.previous, deltaTime, 1 - weight);
    }
    ApplyOffsets();
    RunBehaviours();
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    Bind();
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    Unbind();
    _parameters.clear();
}

void Animator::Bind() {
    if (!_controller) return;
    for (const AnimatorLayer& layer : _controller->layers) _players.push_back({.current = {&At(layer.states, 0)}});
    for (const AnimatorController::Target& target : _controller->Targets()) {
        Transform* node = target.path.empty() ? &GetTransform() : GetTransform().Find(target.path);
        // A missing node still takes an entry, as `_nodes` is indexed like `Targets()` and by the
        // states' `trackTargets`.
        _nodes.push_back(node ? Node{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Node());
    }
}

void Animator::Unbind() {
    // With no offsets this writes the rest pose, so a later `Bind` does not record an animated
    // pose as rest.
    ApplyOffsets();  // they are zero between frames
    _players.clear();
    _nodes.clear();
}

void Animator::Set(NameId name, float value, bool isTrigger) {
    auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
    if (parameter == _parameters.end()) parameter = _parameters.emplace(parameter);
    *parameter = {name, value, isTrigger};
}

const Animator::Parameter* Animator::Find(NameId name) const {
    const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
    return parameter == _parameters.end() ? nullptr : &*parameter;
}

bool Animator::Holds(const AnimatorTransition& transition, const Playhead& playhead) const {
    const AnimationClip* clip = playhead.state->clip.get();
    // `elapsed` is not wrapped, so a looping clip counts as ended from its first full pass on. A
    // state without a clip has no end to wait for.
    if (transition.atEnd && clip && playhead.elapsed < clip->duration) return false;
    // A value equal to the threshold does not block here, nor does it satisfy `when` below. A
    // parameter that was never set reads as 0.
    if (transition.unless && GetFloat(*transition.unless) > transition.threshold) return false;
    return !transition.when || GetFloat(*transition.when) > transition.threshold;
}

void Animator::TakeTransition(LayerPlayer& player, const AnimatorLayer& layer) {
    for (const AnimatorTransition& transition : player.current.state->transitions) {
        if (!Holds(transition, player.current)) continue;
        const Parameter* cause = transition.when ? Find(*transition.when) : nullptr;
        // A trigger is spent by the first transition it causes, so layers that come later in the
        // frame no longer see it.
        if (cause && cause->isTrigger) SetBool(cause->name, false);
        player = {
            .current = {&layer.states[transition.state]}, .previous = player.current, .fadeDuration = transition.fade};
        return;
    }
}

void Animator::Play(Playhead& playhead, float deltaTime, float weight) {
    const AnimatorState& state = *playhead.state;
    if (!state.clip) return;

    // A speed parameter that was never set leaves the speed as it is, whereas one set to 0 holds
    // the clip still.
    const Parameter* factor = state.speedParameter ? Find(*state.speedParameter) : nullptr;
    const float step = deltaTime * speed * state.speed * (factor ? factor->value : 1);
    // A step that is negative or not finite leaves the playhead where it is, and the pose there is
    // still added below.
    if (step > 0 && std::isfinite(step)) playhead.elapsed += step;

    const float time = state.clip->TimeAfter(playhead.elapsed);
    for (size_t track = 0; track < state.trackTargets.size(); ++track) {
        state.clip->tracks[track].AddTo(_nodes[state.trackTargets[track]].offset, time, weight);
    }
}

void Animator::ApplyOffsets() {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        // Taking the offset also zeroes it, so that the next frame's layers add up from nothing.
        const PoseOffset offset = std::exchange(node.offset, {});
        Transform* transform = node.transform;
        if (!transform) continue;

        const AnimatorController::Target& target = _controller->Targets()[i];
        // Parts that the target does not flag are not written, so values set elsewhere stay.
        if (target.moves) transform->SetLocalPosition(node.position + offset.position);
        if (target.turns) transform->SetLocalRotation(FromEuler(offset.rotation) * node.rotation);
        if (target.scales) transform->SetLocalScale(node.scale * (offset.scale + 1.f));
    }
}

void Animator::RunBehaviours() {
    // A behaviour may disable this animator or give it another controller.
    const auto controller = _controller;
    // The state is looked up anew for each layer: once a behaviour has disabled the animator there
    // are no players, and the loop ends.
    for (int layer = 0; const AnimatorState* state = CurrentState(layer); ++layer) {
        for (const auto& behaviour : state->behaviours) Require(behaviour).OnStateUpdate(*this, layer);
    }
}

}  // namespace Engine
