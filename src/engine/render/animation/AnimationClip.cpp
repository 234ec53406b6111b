/*
 * Turns keys into weighted offsets from a rest pose: loading sorts the keys and settles the
 * duration, `TimeAfter` maps played time into the clip, and `AddTo` adds a track's samples at that
 * time.
 */
#include "engine/render/animation/AnimationClip.h"

#include "engine/scene/KeySpan.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine {

namespace {

Vec3 Sample(const std::vector<VectorKey>& keys, float time, bool linear) {
    const auto [from, to, t] = Internal::FindKeySpan(keys, time);
    // Easing slows the movement near both keys: a t of 0.25 becomes 0.0625 * 2.5, about 0.156.
    return Lerp(from.value, to.value, linear ? t : t * t * (3 - 2 * t));
}

}  // namespace

void AnimationTrack::AddTo(PoseOffset& offset, float time, float weight) const {
    if (!position.empty()) offset.position += Sample(position, time, linear) * weight;
    if (!rotation.empty()) offset.rotation += Sample(rotation, time, linear) * weight;
    // A key of 1.5 at weight 0.5 adds 0.25, and a key of 1 adds nothing.
    if (!scale.empty()) offset.scale += (Sample(scale, time, linear) - 1.f) * weight;
}

float AnimationClip::TimeAfter(float elapsed) const {
    // With a duration of 2, 5 seconds played give 1 in a loop and 2 otherwise; a duration of 0
    // skips the modulo and gives 0.
    return loop && duration > 0 ? glm::mod(elapsed, duration) : std::min(elapsed, duration);
}

void AnimationClip::OnAfterDeserialize() {
    float lastKey = 0;
    for (AnimationTrack& track : tracks) {
        for (auto* keys : {&track.position, &track.rotation, &track.scale}) {
            Internal::SortByTime(*keys);
            if (!keys->empty()) lastKey = std::max(lastKey, keys->back().time);
        }
    }
    if (duration <= 0) duration = lastKey;
}

}  // namespace Engine

void Runtime::Serializer<Engine::VectorKey>::Read(Engine::VectorKey& key, const Json& json, JsonReader& reader) {
    const Json::Array& pair = json.AsArray();
    if (pair.size() != 2) reader.Fail("A key is [time, value].");
    Serializer<float>::Read(key.time, pair[0], reader);
    Serializer<Vec3>::Read(key.value, pair[1], reader);
}
