/*
 * Starts battle sounds, either on a transform with a subscription that stops them, or at an
 * optional position with no handle kept.
 */
#include "game/audio/ViewAudio.h"

#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"

using namespace Infrastructure;

namespace Game {

Subscription ViewAudio::PlayAttached(const AudioEventTriggerArgs& args, Engine::Transform* target) {
    const auto playback = AudioEventTriggerArgsExt::Play(args, target);
    // Without a playback there is nothing to stop, so the subscription is empty.
    if (!playback) return {};
    return Subscription([playback] { playback->Dispose(); });
}

void ViewAudio::PlayAt(const AudioEventTriggerArgs& args, std::optional<Vec3> position) {
    AudioEventTriggerArgsExt::Play(args, position);
}

}  // namespace Game
