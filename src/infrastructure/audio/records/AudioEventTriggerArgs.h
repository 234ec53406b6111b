#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/reflection/Reflect.h"

namespace Infrastructure {

/// The audio events that code names.
namespace AudioEventType {
inline constexpr std::string_view UI_CLICK = "UI/Click";
inline constexpr std::string_view MUSIC_LOCATION_DEFAULT = "Music/Location/Default";
}  // namespace AudioEventType

struct AudioFadeInfo {
    bool use = false;
    /// In seconds.
    float duration = 0;

    AudioFadeInfo() = default;
    AudioFadeInfo(float duration) : use(duration > 0), duration(duration) {}

    bool operator==(const AudioFadeInfo&) const = default;

    REFLECT(AudioFadeInfo, (), use, duration)
};

/// How content asks for an audio event.
struct AudioEventTriggerArgs {
    std::string id;
    bool loop = false;
    /// The passes of one that does not loop; at least one is played.
    int repeat = 0;
    /// Whether each further pass picks its clips anew.
    bool rerollOnRepeat = false;
    AudioFadeInfo fadeIn;
    AudioFadeInfo fadeOut;

    [[nodiscard]] bool IsEmpty() const { return id.empty(); }

    bool operator==(const AudioEventTriggerArgs&) const = default;

    REFLECT(AudioEventTriggerArgs, (), id, loop, repeat, rerollOnRepeat, fadeIn, fadeOut)
};

}  // namespace Infrastructure
