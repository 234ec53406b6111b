#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Serializer.h"

namespace Engine {

/// In content: [time, value].
struct VectorKey {
    float time = 0;
    Vec3 value;
};

/// How far a node is from its rest pose. Offsets add up, which is how layers and fades combine.
struct PoseOffset {
    Vec3 position;
    /// In degrees.
    Vec3 rotation;
    /// What is added to a factor of 1.
    Vec3 scale;
};

/// The movement of one node, relative to its rest pose, so that one clip suits models of any build.
struct AnimationTrack {
    /// The path of the node below the animator; empty for the animator's own. A model that lacks it skips the track.
    std::string target;
    /// Added to the local position.
    std::vector<VectorKey> position;
    /// Degrees, on top of the local rotation.
    std::vector<VectorKey> rotation;
    /// Multiplies the local scale.
    std::vector<VectorKey> scale;
    /// Moves evenly from key to key, as a spin must, instead of easing in and out of each.
    bool linear = false;

    void AddTo(PoseOffset& offset, float time, float weight) const;

    REFLECT(AnimationTrack, (), target, position, rotation, scale, linear)
};

struct AnimationClip final : Asset {
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In seconds; the time of the last key unless it is given.
    float duration = 0;

    /// The place in the clip after it has played for so long.
    [[nodiscard]] float TimeAfter(float elapsed) const;

    void OnAfterDeserialize();

    REFLECT(AnimationClip, (Asset), loop, tracks, duration)
};

}  // namespace Engine

template <>
struct Runtime::Serializer<Engine::VectorKey> {
    static void Read(Engine::VectorKey& key, const Json& json, JsonReader& reader);
};
