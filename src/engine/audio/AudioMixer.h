#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {

/// A volume control that sources, and other groups, play through.
class AudioMixerGroup {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    /// From the root: "Master/Effects/Hits".
    [[nodiscard]] const std::string& GroupPath() const { return _path; }
    /// The factor on the amplitude: its own, times that of every group above it.
    [[nodiscard]] float Gain() const;

private:
    friend class AudioMixer;

    std::string _name;
    /// In decibels. Mutable because the player's settings turn it while the asset itself is shared and constant.
    mutable float _volume = 0;
    /// The name under which the mixer lets code change the volume; empty for a fixed one.
    std::string _exposedVolume;
    std::vector<AudioMixerGroup> _groups;

    const AudioMixerGroup* _parent = nullptr;
    std::string _path;

    REFLECT(AudioMixerGroup, (), _name, _volume, _exposedVolume, _groups)
};

/// A tree of groups:
///
///     {"$type": "AudioMixer", "master": {"name": "Master", "exposedVolume": "Volume_Master", "groups": [
///         {"name": "Music", "volume": -6, "exposedVolume": "Volume_Music"}]}}
class AudioMixer final : public Asset {
public:
    /// Silence.
    static constexpr float MIN_DECIBELS = -80;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;

    /// The groups whose path ends with these whole steps ("Hits", "Effects/Hits"), parents first.
    [[nodiscard]] std::vector<const AudioMixerGroup*> FindMatchingGroups(std::string_view path) const;

    /// An exposed volume in decibels; none for an unknown name.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;
    /// Clamps to -80…0, and reaches sounds that are already playing. False for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels) const;

    void OnAfterDeserialize();

private:
    void Link(AudioMixerGroup& group, const AudioMixerGroup* parent);
    [[nodiscard]] const AudioMixerGroup* FindExposed(std::string_view parameter) const;

    AudioMixerGroup _master;
    std::vector<const AudioMixerGroup*> _allGroups;

    REFLECT(AudioMixer, (Asset), _master)
};

}  // namespace Engine
