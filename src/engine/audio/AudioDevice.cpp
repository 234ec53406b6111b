/*
 * Passes device calls on to one static audio system. Both ways of opening close the present output
 * first, so a failed attempt does not bring the old one back. A null output marks the failure,
 * which `Open` reports as false and `OpenLoopback` by throwing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSystem.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine::AudioDevice {
namespace {

Internal::AudioSystem& System() {
    return Static<Internal::AudioSystem>();
}

}  // namespace

bool Open() {
    Close();
    System().SetOutput(Internal::AudioOutput::OpenDefault());
    if (!System().Output()) Log::Warning("There is no sound device; the game goes on in silence.");
    return System().Output() != nullptr;
}

void OpenLoopback(int sampleRate) {
    Close();
    System().SetOutput(Internal::AudioOutput::OpenLoopback(sampleRate));
    if (!System().Output()) throw NotSupportedException("The loopback sound device cannot be opened.");
}

void Close() {
    System().CloseOutput();
}

void Render(std::span<float> stereoSamples) {
    Require(System().Output(), "sound device").Render(stereoSamples);
}

}  // namespace Engine::AudioDevice
