#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "game/messages/Messages.h"
#include "infrastructure/audio/service/IAudioPlayer.h"
#include "runtime/core/Event.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {
class AudioPlayback;
class IScreen;
class IWindow;
class UIScreenDispatcher;
class UIWindowDispatcher;
}  // namespace Infrastructure

namespace Game {

class GameService;
struct MusicAudioPlayerSettings;
struct MusicPlayerScreenEntry;

/// Plays the music of the current screen, and pauses it under the windows and screen objects that its entry lists.
/// Every change of screen starts the music anew, even the same one, and unpaused.
class MusicAudioPlayer final : public Infrastructure::IAudioPlayer {
public:
    MusicAudioPlayer();

    void Initialize() override;
    /// The music plays on.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnScreenShowed(Infrastructure::IScreen& screen);
    void OnWindowShownOrHidden(Infrastructure::IWindow&) { CheckPauseOrPlay(); }
    void OnLegacyScreenShown(const Generic::ShowScreenMessage& message);
    void OnLegacyScreenHidden(const Generic::HideScreenMessage& message);

    [[nodiscard]] std::shared_ptr<Infrastructure::AudioPlayback> PlayMusicOf(const MusicPlayerScreenEntry& entry) const;
    void CheckPauseOrPlay() const;

    const MusicAudioPlayerSettings& _settings;
    const GameService& _service;
    Infrastructure::UIScreenDispatcher& _screens;
    Infrastructure::UIWindowDispatcher& _windows;
    const MusicPlayerScreenEntry* _screenEntry = nullptr;
    std::shared_ptr<Infrastructure::AudioPlayback> _playback;
    /// Those that are shown.
    std::unordered_set<std::string> _legacyScreens;
    Subscriptions _subscriptions;

    REFLECT(MusicAudioPlayer, (Infrastructure::IAudioPlayer))
};

}  // namespace Game
