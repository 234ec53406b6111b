#pragma once

namespace Game {

struct LaunchOptions {
    /// Puts the developer console into the scene.
    bool console = false;
    /// Says in the log each time that all that was played is on the disk.
    bool logsSaves = false;
};

/// Sets the game up and loads its first scene, whose `Bootstrap` does the rest from the next frame on.
/// The host, or a test, calls this from `FrameLoop::Begin`.
void Launch(const LaunchOptions& options);

}  // namespace Game
