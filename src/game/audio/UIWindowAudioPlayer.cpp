/*
 * Plays a sound when a window is shown and another when it is hidden. Initialize hooks both
 * handlers to the dispatcher, and the playback started on showing is kept under the window's
 * address so that hiding can cut it short.
 */
#include "game/audio/UIWindowAudioPlayer.h"

#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/audio/service/AudioEventTriggerArgsExt.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Infrastructure;

namespace Game {

UIWindowAudioPlayer::UIWindowAudioPlayer()
    : _settings(ContentManager::Get<UIWindowAudioPlayerSettings>()),
      _windows(Corvantis::ServiceLocator<UIWindowDispatcher>::Require()) {}

void UIWindowAudioPlayer::Initialize() {
    _subscriptions += _windows.Shown.Subscribe(this, &UIWindowAudioPlayer::OnWindowShown);
    _subscriptions += _windows.Hidden.Subscribe(this, &UIWindowAudioPlayer::OnWindowHidden);
}

void UIWindowAudioPlayer::OnWindowShown(IWindow& window) {
    _playbacks[&window] = AudioEventTriggerArgsExt::Play(_settings.defaultAudioOnOpen);
}

void UIWindowAudioPlayer::OnWindowHidden(IWindow& window) {
    // The exchange leaves null behind, so a second hide disposes nothing and only plays the
    // closing sound.
    if (const auto opening = std::exchange(_playbacks[&window], nullptr)) opening->Dispose();
    AudioEventTriggerArgsExt::Play(_settings.defaultAudioOnClose);
}

}  // namespace Game
