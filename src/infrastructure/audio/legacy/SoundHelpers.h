#pragma once

#include <vector>

#include "corvantis/extensions/EnumMask.h"
#include "engine/ui/controls/Slider.h"
#include "infrastructure/audio/legacy/SoundPlayer.h"

/// The components through which content drives the older engines.
namespace Infrastructure {

enum class MusicEvent { PauseMusic, ResumeMusic, AddMusic };

/// Of the events of a mask it adds first, then pauses, then resumes.
class MusicHelper final : public Engine::Component {
public:
    Corvantis::EnumMask<MusicEvent> onEnable;
    Corvantis::EnumMask<MusicEvent> onDisable;
    bool removeOldMusic = false;
    bool shuffle = false;
    std::vector<MusicData> musicPlayers;

private:
    void OnEnable() override { Run(onEnable); }
    void OnDisable() override { Run(onDisable); }
    void Run(Corvantis::EnumMask<MusicEvent> events) const;

    REFLECT(MusicHelper, (Engine::Component), onEnable, onDisable, removeOldMusic, shuffle, musicPlayers)
};

class SoundHelper final : public Engine::Component {
public:
    /// Whether its sounds come from nowhere, and not from its object.
    bool isMono = false;
    bool playOnEnable = false;
    bool stopImmediatelyOnDisable = false;
    SoundPlayer soundPlayer;

    void Play() { soundPlayer.Play(isMono ? nullptr : &GetTransform()); }
    void Stop() { soundPlayer.Stop(stopImmediatelyOnDisable); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override { soundPlayer.UpdatePosition(); }

    REFLECT(SoundHelper, (Engine::Component), isMono, playOnEnable, stopImmediatelyOnDisable, soundPlayer)
};

enum class VolumeType { Sound, Music };
REFLECT_ENUM(VolumeType, Sound, Music)

/// Binds a slider to the volume of one of the older engines.
class VolumeSetting final : public Engine::Component {
public:
    Engine::Handle<Engine::Slider> volumeSlider;
    VolumeType volumeType = VolumeType::Sound;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _sliderMoved.Dispose(); }

    Subscription _sliderMoved;

    REFLECT(VolumeSetting, (Engine::Component), volumeSlider, volumeType)
};

}  // namespace Infrastructure
