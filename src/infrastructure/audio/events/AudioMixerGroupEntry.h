#pragma once

#include <string>

#include "engine/render/draw2d/Sprite.h"
#include "infrastructure/assets/AssetReferenceEntry.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

/// Makes a group of the mixer known to events and to the settings. Its content id is the group's id.
struct AudioMixerGroupEntry {
    static constexpr const char* VOLUME_EXPOSED_PARAMETER_NAME_PREFIX = "Volume_";

    /// Whether the settings offer its volume: beside this icon, higher priorities first.
    bool configurable = false;
    AssetReferenceEntry<Engine::Sprite> icon;
    int priority = 0;

    bool useCustomPath = false;
    std::string customMixerPath;
    bool useCustomVolumeExposedParameterName = false;
    std::string customVolumeExposedParameterName;

    [[nodiscard]] static std::string GetExposedParameterName(const std::string& id) {
        return VOLUME_EXPOSED_PARAMETER_NAME_PREFIX + id;
    }

    [[nodiscard]] std::string GetMixerPath(const std::string& id) const { return useCustomPath ? customMixerPath : id; }
    [[nodiscard]] std::string GetVolumeExposedParameterName(const std::string& id) const {
        return useCustomVolumeExposedParameterName ? customVolumeExposedParameterName : GetExposedParameterName(id);
    }

    REFLECT(AudioMixerGroupEntry, (), configurable, icon, priority, useCustomPath, customMixerPath,
            useCustomVolumeExposedParameterName, customVolumeExposedParameterName)
};

struct AudioMixerGroupAsset final : ContentEntryAsset<AudioMixerGroupEntry> {
    REFLECT(AudioMixerGroupAsset, (ContentEntryAsset<AudioMixerGroupEntry>))
};

}  // namespace Infrastructure
