/*
 * Passes the sounds of views to the audio service, if there is one. An attached sound is kept in
 * `_playback`, while one played at a place is left to itself.
 */
#include "game/view/core/ViewSound.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Transform.h"

namespace GameLogic {

namespace {

IViewAudio* AudioFor(const AudioEventTriggerArgs& args) {
    return args.IsEmpty() ? nullptr : Corvantis::ServiceLocator<IViewAudio>::Instance();
}

}  // namespace

void ViewSound::PlayAttached(const AudioEventTriggerArgs& args, Engine::Transform* target) {
    // A new sound takes the place of the one kept; with empty arguments the old one is left as it
    // is.
    if (IViewAudio* audio = AudioFor(args)) _playback = audio->PlayAttached(args, target);
}

void ViewSound::PlayAt(const AudioEventTriggerArgs& args, const Engine::Transform* place) {
    // The position is read once, so the sound does not follow `place`. Without a place no position
    // is given.
    if (IViewAudio* audio = AudioFor(args))
        audio->PlayAt(args, place ? std::optional(place->Position()) : std::nullopt);
}

}  // namespace GameLogic
