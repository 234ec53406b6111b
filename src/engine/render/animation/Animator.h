#pragma once

#include "engine/render/animation/AnimatedComponent.h"
#include "engine/render/animation/AnimatorController.h"

namespace Engine {

/// Moves the nodes below it by the clips of a controller. Their placement when it is enabled is their rest pose.
/// Disabling it restores that pose and forgets states and parameters, so that a pooled model starts afresh.
class Animator final : public AnimatedComponent {
public:
    /// Of all layers; negative counts as 0.
    float speed = 1;

    [[nodiscard]] const AnimatorController* Controller() const { return _controller.get(); }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    [[nodiscard]] float GetFloat(NameId name) const;
    void SetFloat(NameId name, float value) { Set(name, value, false); }
    [[nodiscard]] bool GetBool(NameId name) const { return GetFloat(name) != 0; }
    void SetBool(NameId name, bool value) { Set(name, value ? 1 : 0, false); }
    /// Stays set until a transition uses it up.
    void SetTrigger(NameId name) { Set(name, 1, true); }

    /// Null while it is not running, and for a layer that is not there.
    [[nodiscard]] const AnimatorState* CurrentState(int layer) const;
    /// 1 while the layer's current state has a clip, or else 0.
    [[nodiscard]] int CurrentClipCount(int layer) const;

    void Advance(float deltaTime) override;

private:
    struct Parameter {
        NameId name;
        float value = 0;
        bool isTrigger = false;
    };

    struct Playhead {
        const AnimatorState* state = nullptr;
        float elapsed = 0;
    };

    struct LayerPlayer {
        Playhead current;
        Playhead previous;
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };

    struct Node {
        Handle<Transform> transform;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        PoseOffset offset;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Unbind();
    void Set(NameId name, float value, bool isTrigger);
    [[nodiscard]] const Parameter* Find(NameId name) const;
    [[nodiscard]] bool Holds(const AnimatorTransition& transition, const Playhead& playhead) const;
    void TakeTransition(LayerPlayer& player, const AnimatorLayer& layer);
    void Play(Playhead& playhead, float deltaTime, float weight);
    void ApplyOffsets();
    void RunBehaviours();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<LayerPlayer> _players;
    std::vector<Node> _nodes;

    REFLECT(Animator, (AnimatedComponent), speed, _controller)
};

}  // namespace Engine
