#pragma once

#include <span>

/// Where sound goes. Until a device is opened nothing is heard, and sources play all the same, by the frame time.
namespace Engine::AudioDevice {

/// Opens the system's. Where there is none it warns and gives false, and the game goes on in silence.
bool Open();
/// Opens one that mixes only when `Render` asks it to. Throws when that fails.
void OpenLoopback(int sampleRate);
void Close();

/// Mixes the loopback device's next samples, left and right in turn.
void Render(std::span<float> stereoSamples);

}  // namespace Engine::AudioDevice
