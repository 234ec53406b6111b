/*
 * Translates what content asks for into arguments for playing, adds a place or a transform to
 * follow, and passes them on to be played.
 */
#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"

#include <algorithm>

#include "infrastructure/audio/service/AudioManager.h"

namespace Infrastructure::AudioEventTriggerArgsExt {
namespace {

// Nothing at all stands for no fade. One that is in use with a duration of 0 still gives a value.
std::optional<float> SecondsOf(const AudioFadeInfo& fade) {
    return fade.use ? std::optional(fade.duration) : std::nullopt;
}

}  // namespace

AudioEventArgs ToPlayArgs(const AudioEventTriggerArgs& args) {
    return {.id = args.id,
            .repeat = args.loop ? AudioEventArgs::ENDLESS : std::max(args.repeat, 1),
            .rerollOnRepeat = args.rerollOnRepeat,
            .fadeIn = SecondsOf(args.fadeIn),
            .fadeOut = SecondsOf(args.fadeOut)};
}

std::shared_ptr<AudioPlayback> Play(const AudioEventTriggerArgs& args, std::optional<Vec3> position) {
    AudioEventArgs playArgs = ToPlayArgs(args);
    // With no position given, the arguments stay without a place.
    playArgs.position = position;
    return AudioEventArgsExt::Play(std::move(playArgs));
}

std::shared_ptr<AudioPlayback> Play(const AudioEventTriggerArgs& args, Engine::Transform* transform) {
    AudioEventArgs playArgs = ToPlayArgs(args);
    playArgs.transform = transform;
    return AudioEventArgsExt::Play(std::move(playArgs));
}

}  // namespace Infrastructure::AudioEventTriggerArgsExt
