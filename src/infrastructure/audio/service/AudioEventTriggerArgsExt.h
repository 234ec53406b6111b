#pragma once

#include <memory>
#include <optional>

#include "infrastructure/audio/playback/AudioPlayback.h"
#include "infrastructure/audio/records/AudioEventTriggerArgs.h"

/// Plays what content asks for. Empty arguments play nothing, and give null.
namespace Infrastructure::AudioEventTriggerArgsExt {

[[nodiscard]] AudioEventArgs ToPlayArgs(const AudioEventTriggerArgs& args);

std::shared_ptr<AudioPlayback> Play(const AudioEventTriggerArgs& args, std::optional<Vec3> position = {});
/// The sound follows the transform.
std::shared_ptr<AudioPlayback> Play(const AudioEventTriggerArgs& args, Engine::Transform* transform);

}  // namespace Infrastructure::AudioEventTriggerArgsExt
