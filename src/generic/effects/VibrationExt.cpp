/*
 * Plays one fixed haptic pattern per function on the current device's vibration service, which is
 * looked up anew at each call.
 */
#include "generic/effects/VibrationExt.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/Vibration.h"

namespace Generic::VibrationExt {

using namespace Engine;

void VibratePop() {
    DeviceServices::Current().vibration->Play(HapticPattern::Pop);
}

void VibratePeek() {
    DeviceServices::Current().vibration->Play(HapticPattern::Peek);
}

void VibrateNope() {
    DeviceServices::Current().vibration->Play(HapticPattern::Nope);
}

}  // namespace Generic::VibrationExt
