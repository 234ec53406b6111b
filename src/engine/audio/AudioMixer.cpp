/*
 * Links a mixer's groups into a tree and a flat list, parents first. Lookups search that list, so
 * they find nothing until `OnAfterDeserialize` has run. Gains are worked out anew at each call.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Exception.h"

namespace Engine {

float AudioMixerGroup::Gain() const {
    if (_volume <= AudioMixer::MIN_DECIBELS) return 0;
    // Each 20 dB down is a factor of ten: -20 under a parent at -20 gives 0.01.
    return std::pow(10.f, _volume / 20) * (_parent ? _parent->Gain() : 1);
}

std::vector<const AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view path) const {
    // The slash keeps to whole steps: "Hits" matches "Master/Hits", not "Master/BigHits".
    const std::string ending = "/" + std::string(path);
    auto matches = _allGroups;
    std::erase_if(matches, [&](const auto* group) { return group->_path != path && !group->_path.ends_with(ending); });
    return matches;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = FindExposed(parameter);
    return group ? std::optional(group->_volume) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) const {
    const AudioMixerGroup* group = FindExposed(parameter);
    if (group) group->_volume = decibels > MIN_DECIBELS ? std::min(decibels, 0.f) : MIN_DECIBELS;
    return group != nullptr;
}

void AudioMixer::OnAfterDeserialize() {
    _allGroups.clear();
    Link(_master, nullptr);
}

void AudioMixer::Link(AudioMixerGroup& group, const AudioMixerGroup* parent) {
    // Must come before the group joins the list, or it would find itself. Empty names never clash.
    if (FindExposed(group._exposedVolume)) {
        throw FormatException("Two groups expose their volume as [ " + group._exposedVolume + " ].");
    }
    group._parent = parent;
    group._path = parent ? parent->_path + "/" + group._name : group._name;
    _allGroups.push_back(&group);
    for (AudioMixerGroup& child : group._groups) Link(child, &group);
}

const AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    if (parameter.empty()) return nullptr;
    const auto found = std::ranges::find(_allGroups, parameter, &AudioMixerGroup::_exposedVolume);
    return found == _allGroups.end() ? nullptr : *found;
}

}  // namespace Engine
