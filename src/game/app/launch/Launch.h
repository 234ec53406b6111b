#pragma once

namespace Game {

/// Sets the game up and loads its first scene, whose `Bootstrap` does the rest from the next frame on.
/// The host, or a test, passes this to `FrameLoop::Begin`.
void Launch();

}  // namespace Game
