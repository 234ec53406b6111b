/*
 * Once a frame, `Update` moves the listed sources on and strikes off those that no longer play. If
 * there is an output, the rest then compete for its voices: `CollectClaims` notes who wants one
 * and how it would sound, and `GrantVoices` serves the claims in order of importance. Without an
 * output the sources still advance, so they end when they should. Claims hold plain pointers into
 * the sources, so they are gathered anew each frame and used at once.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Playhead.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"

namespace Engine::Internal {
namespace {

constexpr int MAX_VOICES = 32;
/// So that a horde's hits leave room for every other sound.
constexpr int MAX_VOICES_PER_CLIP = 8;
/// Copies of a clip that start together add up to nothing but a louder one.
constexpr int MAX_STARTS_PER_CLIP = 2;

/// Counts the voices given out in one frame.
class VoiceBudget {
public:
    // A grant is noted only when all the limits allow it, so a refusal takes nothing from later
    // claims. If five sources start the same clip in one frame, two get a voice and three are
    // refused.
    bool TryTake(const AudioClip* clip, bool isStarting) {
        const Grant grant{clip, isStarting};
        if (CountOf(_grants) == MAX_VOICES) return false;
        if (std::ranges::count(_grants, clip, &Grant::first) == MAX_VOICES_PER_CLIP) return false;
        if (isStarting && std::ranges::count(_grants, grant) == MAX_STARTS_PER_CLIP) return false;
        _grants.push_back(grant);
        return true;
    }

private:
    using Grant = std::pair<const AudioClip*, bool>;

    std::vector<Grant> _grants;
};

}  // namespace

AudioSystem::AudioSystem() {
    _subscriptions += FrameLoop::On(FramePhase::Audio).Subscribe(this, &AudioSystem::Update);
    _subscriptions += Application::PauseChanged().Subscribe(this, &AudioSystem::OnPauseChanged);
}

void AudioSystem::CloseOutput() {
    for (AudioSource* source : _sources) {
        // Each voice shares ownership of the output and would keep it open after the reset below.
        // Dropping it also saves the position from which the source plays on unheard.
        if (source) source->_playhead->DropVoice();
    }
    _output.reset();
}

void AudioSystem::Add(AudioSource& source) {
    const Handle<AudioSource> handle(source);
    // A source that is stopped and played again within a frame is still listed. Listed twice, it
    // would advance twice as fast.
    if (std::ranges::find(_sources, handle) == _sources.end()) _sources.push_back(handle);
}

void AudioSystem::Update() {
    // This comes before the sources advance, so that they already run on the frame time in this
    // frame.
    if (_output && !_output->IsConnected()) {
        Log::Warning("The sound device is gone; the game goes on in silence.");
        CloseOutput();
    }

    for (AudioSource* source : _sources) {
        if (source) source->Advance(Time::UnscaledDeltaTime());
    }
    // Destroyed sources go as well, which is why `CollectClaims` can use each handle without a
    // test. A paused one is added again by `UnPause`.
    std::erase_if(_sources, [](const AudioSource* source) { return !source || !source->IsPlaying(); });

    if (!_output) return;
    CollectClaims();
    GrantVoices();
}

void AudioSystem::CollectClaims() {
    _claims.clear();
    const AudioListener* listener = AudioListener::Current();
    for (AudioSource* source : _sources) {
        const Claim claim{source->_playhead.get(), source->_clip, source->priority, source->MixFor(listener)};
        if (claim.playhead->WantsVoice(*claim.clip, claim.mix)) {
            _claims.push_back(claim);
        } else {
            // Unlike `CrowdOut`, this leaves no mark: a muted source gets its voice back once it
            // can be heard, however short its clip.
            claim.playhead->DropVoice();
        }
    }
}

void AudioSystem::GrantVoices() {
    // Among equals, one that is sounding goes first: cutting it off would be heard.
    std::ranges::sort(_claims, {}, [](const Claim& claim) {
        // Tuples compare from left to right, and false sorts before true. The gain is negated so
        // that the louder comes first, but it only decides between claims alike in the other two.
        return std::tuple(claim.priority, !claim.playhead->HasVoice(), -claim.mix.gain);
    });

    VoiceBudget budget;
    for (const Claim& claim : _claims) {
        if (budget.TryTake(claim.clip, !claim.playhead->HasVoice())) {
            claim.playhead->Sound(_output, *claim.clip, claim.mix);
        } else {
            claim.playhead->CrowdOut();
        }
    }
}

void AudioSystem::OnPauseChanged(bool isPaused) {
    if (_output) _output->SetPaused(isPaused);
}

}  // namespace Engine::Internal
