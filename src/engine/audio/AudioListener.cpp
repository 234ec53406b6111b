/*
 * Keeps the enabled listeners in one static list, in the order of enabling. Disabling removes a
 * listener wherever it stands, so the one enabled before it can take over.
 */
#include "engine/audio/AudioListener.h"

#include "runtime/core/Static.h"

namespace Engine {
namespace {

std::vector<Handle<AudioListener>>& EnabledListeners() {
    return Static<std::vector<Handle<AudioListener>>, AudioListener>();
}

}  // namespace

AudioListener* AudioListener::Current() {
    return EnabledListeners().empty() ? nullptr : EnabledListeners().back().Get();
}

void AudioListener::OnEnable() {
    EnabledListeners().emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(EnabledListeners(), Handle<AudioListener>(this));
}

}  // namespace Engine
