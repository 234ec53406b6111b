/*
 * Chooses music by the current screen and holds one playback at a time. A change of screen drops
 * the old playback, looks up the screen's entry in the settings and starts what it names. Windows
 * and legacy screens only pause or resume that playback, and each such event works the answer out
 * again from everything shown at that moment. The constructor needs the screen and window
 * dispatchers, which `UIBootTask` registers, so that task comes first.
 */
#include "game/audio/MusicAudioPlayer.h"

#include <algorithm>

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/ServiceLocator.h"
#include "game/audio/MusicAudioPlayerSettings.h"
#include "game/client/GameService.h"
#include "game/config/levels/LevelConfig.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace Generic;
using namespace Infrastructure;

namespace Game {

MusicAudioPlayer::MusicAudioPlayer()
    : _settings(ContentManager::Get<MusicAudioPlayerSettings>()),
      _service(ServiceLocator<GameService>::Get()),
      _screens(ServiceLocator<UIScreenDispatcher>::Require()),
      _windows(ServiceLocator<UIWindowDispatcher>::Require()) {}

void MusicAudioPlayer::Initialize() {
    // A screen may have come up before this player existed, and its event will not be repeated, so
    // it is handled by hand.
    if (IScreen* current = _screens.Current()) OnScreenShowed(*current);
    _subscriptions += _screens.Showed.Subscribe(this, &MusicAudioPlayer::OnScreenShowed);
    _subscriptions += _windows.Shown.Subscribe(this, &MusicAudioPlayer::OnWindowShownOrHidden);
    _subscriptions += _windows.Hidden.Subscribe(this, &MusicAudioPlayer::OnWindowShownOrHidden);
    _subscriptions += Messenger::SubscribeScoped<ShowScreenMessage>({this, &MusicAudioPlayer::OnLegacyScreenShown});
    _subscriptions += Messenger::SubscribeScoped<HideScreenMessage>({this, &MusicAudioPlayer::OnLegacyScreenHidden});
}

void MusicAudioPlayer::OnScreenShowed(IScreen& screen) {
    // Clears the field as well, so a screen without an entry leaves no playback behind for
    // `CheckPauseOrPlay` to resume.
    if (_playback) std::exchange(_playback, nullptr)->Dispose();
    _screenEntry = _settings.Find(screen.EntryId());
    if (_screenEntry) _playback = PlayMusicOf(*_screenEntry);
}

std::shared_ptr<AudioPlayback> MusicAudioPlayer::PlayMusicOf(const MusicPlayerScreenEntry& entry) const {
    if (!entry.specific) return AudioEventTriggerArgsExt::Play(entry.music);
    // With no level selected, even the HUD gets null and stays silent.
    const LevelClientModel* level = entry.screen.id == GameUI::ScreenType::HUD ? _service.Selected() : nullptr;
    return level ? AudioEventTriggerArgsExt::Play(level->Config().levelData.music) : nullptr;
}

void MusicAudioPlayer::OnLegacyScreenShown(const ShowScreenMessage& message) {
    // Only a real change triggers a check. The set does not count: an id shown twice is gone after
    // one hide.
    if (_legacyScreens.insert(message.id).second) CheckPauseOrPlay();
}

void MusicAudioPlayer::OnLegacyScreenHidden(const HideScreenMessage& message) {
    if (_legacyScreens.erase(message.id) > 0) CheckPauseOrPlay();
}

void MusicAudioPlayer::CheckPauseOrPlay() const {
    // A playback exists only if an entry was found for the screen, so `_screenEntry` can be used
    // below without a check.
    if (!_playback) return;
    const auto isScreenShown = [this](const std::string& id) { return _legacyScreens.contains(id); };
    const auto isWindowShown = [this](const auto& window) { return _windows.IsShow(window.id); };
    // One match in either list is enough. If a listed window and a listed legacy screen are both
    // shown, closing the window leaves the music paused until the screen goes too.
    if (std::ranges::any_of(_screenEntry->pauseOnLegacyScreens, isScreenShown) ||
        std::ranges::any_of(_screenEntry->pauseOnWindows, isWindowShown)) {
        _playback->Pause();
    } else {
        _playback->Play();
    }
}

}  // namespace Game
