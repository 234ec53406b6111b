#pragma once

#include <memory>
#include <optional>

#include "engine/render/animation/AnimationClip.h"
#include "engine/scene/NameId.h"

namespace Engine {

class Animator;

/// Code that runs with a state. It belongs to the controller, so all animators of that controller share it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    /// Runs in every frame in which its state is the layer's current one.
    virtual void OnStateUpdate(Animator& animator, int layer) = 0;

    REFLECT(StateMachineBehaviour, ())
};

/// Leads to another state once all the conditions that it gives hold.
struct AnimatorTransition {
    std::string to;
    /// A parameter that must be set: a true bool, a float above `threshold`, or a trigger, which this uses up.
    std::optional<NameId> when;
    /// A parameter that must not be.
    std::optional<NameId> unless;
    float threshold = 0;
    /// Waits until the clip has played through.
    bool atEnd = false;
    /// Seconds over which the old state gives way.
    float fade = 0.1f;

    /// The index of `to`.
    int state = 0;

    REFLECT(AnimatorTransition, (), to, when, unless, threshold, atEnd, fade)
};

struct AnimatorState {
    std::string name;
    /// Null for a state that moves nothing.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    /// A float parameter that multiplies the speed, once it has been set.
    std::optional<NameId> speedParameter;
    /// The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    /// For each track of the clip, its index among the controller's targets.
    std::vector<int> trackTargets;

    REFLECT(AnimatorState, (), name, clip, speed, speedParameter, transitions, behaviours)
};

/// A state machine that starts in its first state. The movements of all layers add up.
struct AnimatorLayer {
    std::vector<AnimatorState> states;

    REFLECT(AnimatorLayer, (), states)
};

/// The states and clips that an `Animator` plays. Parameters need no declaring; one that was never set is 0.
class AnimatorController final : public Asset {
public:
    /// A node that some clip moves. What no clip moves stays free for other code to set.
    struct Target {
        std::string path;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    std::vector<AnimatorLayer> layers;

    [[nodiscard]] const std::vector<Target>& Targets() const { return _targets; }

    /// Resolves names to indices; throws for an empty layer, and for a transition that leads nowhere.
    void OnAfterDeserialize();

private:
    int AddTarget(const AnimationTrack& track);

    std::vector<Target> _targets;

    REFLECT(AnimatorController, (Asset), layers)
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::NameId> {
    static void Read(Engine::NameId& id, const Json& json, JsonReader&) { id = json.AsString(); }
};
