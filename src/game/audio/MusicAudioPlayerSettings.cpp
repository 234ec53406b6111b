/*
 * Looks up a screen's music entry, and lists the class names of the registered legacy screens as
 * choices for the pause list.
 */
#include "game/audio/MusicAudioPlayerSettings.h"

#include "game/legacy_ui/base/screens/BaseScreen.h"
#include "generic/reflection/ReflectionExt.h"

namespace Game {

std::vector<std::string> MusicPlayerScreenEntry::GetLegacyScreens() {
    std::vector<std::string> names;
    for (const TypeInfo* type : Generic::ReflectionExt::GetAllTypes<Generic::BaseScreen>()) names.push_back(type->name);
    return names;
}

const MusicPlayerScreenEntry* MusicAudioPlayerSettings::Find(std::string_view screenId) const {
    const MusicPlayerScreenEntry* found = nullptr;
    for (const MusicPlayerScreenEntry& entry : screens) {
        // Goes on after a match, so of entries for A, B and A, a search for A returns the third.
        // The pointer leads into `screens` and holds only while that vector is unchanged.
        if (entry.screen.id == screenId) found = &entry;
    }
    return found;
}

}  // namespace Game
