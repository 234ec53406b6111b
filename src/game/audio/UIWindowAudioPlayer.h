#pragma once

#include <memory>
#include <unordered_map>

#include "infrastructure/audio/records/AudioEventTriggerArgs.h"
#include "infrastructure/audio/service/IAudioPlayer.h"
#include "infrastructure/content/ContentAsset.h"
#include "runtime/core/Event.h"

namespace Infrastructure {
class AudioPlayback;
class IWindow;
class UIWindowDispatcher;
}  // namespace Infrastructure

namespace Game {

/// Neither may loop: nobody would be left to stop it.
struct UIWindowAudioPlayerSettings {
    Infrastructure::AudioEventTriggerArgs defaultAudioOnOpen;
    Infrastructure::AudioEventTriggerArgs defaultAudioOnClose;

    REFLECT(UIWindowAudioPlayerSettings, (), defaultAudioOnOpen, defaultAudioOnClose)
};

struct UIWindowAudioPlayerSettingsAsset final : Infrastructure::SingleContentEntryAsset<UIWindowAudioPlayerSettings> {
    REFLECT(UIWindowAudioPlayerSettingsAsset, (Infrastructure::SingleContentEntryAsset<UIWindowAudioPlayerSettings>))
};

/// Plays one sound when any window opens, and another, which cuts the first short, when it closes.
class UIWindowAudioPlayer final : public Infrastructure::IAudioPlayer {
public:
    UIWindowAudioPlayer();

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnWindowShown(Infrastructure::IWindow& window);
    void OnWindowHidden(Infrastructure::IWindow& window);

    const UIWindowAudioPlayerSettings& _settings;
    Infrastructure::UIWindowDispatcher& _windows;
    std::unordered_map<const Infrastructure::IWindow*, std::shared_ptr<Infrastructure::AudioPlayback>> _playbacks;
    Subscriptions _subscriptions;

    REFLECT(UIWindowAudioPlayer, (Infrastructure::IAudioPlayer))
};

}  // namespace Game
