#pragma once

namespace Infrastructure {

/// The volume and the mute flag of one of the older engines, kept in the preferences.
class SoundChannel {
public:
    [[nodiscard]] static SoundChannel& Music();
    [[nodiscard]] static SoundChannel& Sound();

    SoundChannel(const char* volumeKey, const char* muteKey) : _volumeKey(volumeKey), _muteKey(muteKey) {}

    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Load(float defaultVolume);

private:
    const char* _volumeKey;
    const char* _muteKey;
    float _volume = 1;
    bool _mute = false;
};

}  // namespace Infrastructure
