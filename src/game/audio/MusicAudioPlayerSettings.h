#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "infrastructure/audio/records/AudioEventTriggerArgs.h"
#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/content/ContentReference.h"

namespace Infrastructure {
struct UIScreenEntry;
struct UIWindowEntry;
}  // namespace Infrastructure

namespace Game {

struct MusicPlayerScreenEntry {
    Infrastructure::ContentReference<Infrastructure::UIScreenEntry> screen;
    /// The game's state decides, and not `music`: the HUD plays the selected level's, and any other screen nothing.
    bool specific = false;
    Infrastructure::AudioEventTriggerArgs music;
    /// The music pauses while any of these is shown.
    std::vector<Infrastructure::ContentReference<Infrastructure::UIWindowEntry>> pauseOnWindows;
    /// The same for screen objects, by class name.
    std::vector<std::string> pauseOnLegacyScreens;

    /// The names that `pauseOnLegacyScreens` can hold.
    [[nodiscard]] static std::vector<std::string> GetLegacyScreens();

    REFLECT(MusicPlayerScreenEntry, (), screen, specific, music, pauseOnWindows, pauseOnLegacyScreens)
};

struct MusicAudioPlayerSettings {
    std::vector<MusicPlayerScreenEntry> screens;

    /// The last entry for that screen; null when there is none.
    [[nodiscard]] const MusicPlayerScreenEntry* Find(std::string_view screenId) const;

    REFLECT(MusicAudioPlayerSettings, (), screens)
};

struct MusicPlayerSettingsAsset final : Infrastructure::SingleContentEntryAsset<MusicAudioPlayerSettings> {
    REFLECT(MusicPlayerSettingsAsset, (Infrastructure::SingleContentEntryAsset<MusicAudioPlayerSettings>))
};

}  // namespace Game
