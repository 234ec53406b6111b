#pragma once

/// The device's haptic patterns. A desktop has none.
namespace Generic::VibrationExt {

void VibratePop();
void VibratePeek();
void VibrateNope();

}  // namespace Generic::VibrationExt
