#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/tween/Sequence.h"
#include "infrastructure/audio/events/AudioEventArgs.h"
#include "infrastructure/audio/playback/AudioPorts.h"
#include "infrastructure/audio/playback/PlaylistClips.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

/// Carries out one event at a time, pass after pass, on sources of its own object. Callers hold an `AudioPlayback`.
///
/// A pass is over once nothing sounds or loads. That is noticed after a frame, so passes lie a frame or two apart.
/// Fades run in real time, as the sound itself does.
class AudioEventPlayer final : public Engine::Component {
public:
    /// After the last pass, or when a track could not be played. `Clear` drops its handlers.
    Event<> Finished;

    explicit AudioEventPlayer(std::shared_ptr<IAudioEngineEvents> engine) : _engine(std::move(engine)) {}

    /// A track that is still loading counts.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const { return _pause; }
    [[nodiscard]] bool IsAlive() const { return IsPaused() || IsPlaying(); }

    /// Takes arguments that the service has completed, and loads their clips. Nothing sounds until `Play`.
    void Setup(AudioEventArgs args);
    /// Starts or resumes it, as soon as the clips are there.
    void Play();
    void Pause();
    /// Fades the pass out, but not the event: one with passes left starts the next.
    void Stop();
    /// Fades out for good, starting nothing more, and then calls back: at once for an event without a fade-out.
    void FadeAway(Action onSilent);

    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void SetTarget(Engine::Transform* target) { _current.transform = target; }

    /// Ends the event without a word to anybody. The sources stay, for the next one.
    void Clear();

private:
    using Sources = std::span<const Engine::Handle<Engine::AudioSource>>;

    void OnDestroy() override { Clear(); }

    [[nodiscard]] bool IsSequence() const { return _current.mode == AudioPlayMode::Sequence; }
    [[nodiscard]] bool HasPassesLeft() const;
    [[nodiscard]] Sources GetUsedSources() const { return Sources(_audioSources).first(_usedSourceCount); }
    /// The place in the playlist of what a used source plays.
    [[nodiscard]] int TrackOf(int source) const { return IsSequence() ? _currentTrack : source; }

    void Reroll();
    void Restart();
    void PrepareSources(int count);
    void TryPlay();
    void StartTracks();
    void Fade(Action onComplete);
    void OnStopped();
    void Finish();

    void OnSequenceUpdate();
    void OnAfterFrame();
    void FollowTimeScale() const;
    void FollowTarget();

    std::shared_ptr<IAudioEngineEvents> _engine;
    AudioEventArgs _current;
    PlaylistClips _clips;
    /// The used ones first; the others are disabled.
    std::vector<Engine::Handle<Engine::AudioSource>> _audioSources;
    int _usedSourceCount = 0;
    Engine::Sequence _fade;

    int _playCount = 0;
    /// Of a sequence. After its last track it is the playlist's length.
    int _currentTrack = 0;
    /// The pass, or in a sequence the track, has been started.
    bool _initialPlay = false;
    bool _pause = true;
    bool _cleared = true;
    /// It starts nothing more: it has finished, or is fading away.
    bool _finished = false;
    bool _couldNotStart = false;
};

}  // namespace Infrastructure
